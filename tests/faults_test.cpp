// SPDX-License-Identifier: ISC
// Standard input or output that fails is reported, never taken for success.
#include "programs.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

struct fault {
	const char *name;
	run_setup setup;  // input, if any, comes from the program's replies
	bool prompts;     // the first prompt is out before the failing read
	const char *what; // "read" or "write"
	const char *reason;
};

// Output that fails leaves the input unread: the first write comes before
// the first read.
const fault faults[] = {
    {"output_full", {.stdout_path = "/dev/full"}, false, "write", "No space left on device"},
    {"output_closed", {.close_stdout = true}, false, "write", "Bad file descriptor"},
    {"input_a_directory", {.stdin_path = "/"}, true, "read", "Is a directory"},
    {"input_closed", {.close_stdin = true}, true, "read", "Bad file descriptor"},
};

std::ostream &operator<<(std::ostream &os, const fault &f)
{
	return os << f.name;
}

class Faults : public testing::TestWithParam<std::tuple<program, fault>> {};

TEST_P(Faults, AreReportedWithStatusOne)
{
	const program &prog = std::get<0>(GetParam());
	const fault &f = std::get<1>(GetParam());
	run_setup setup = f.setup;
	const bool own_input = setup.stdin_path == nullptr && !setup.close_stdin;
	if (own_input)
		setup.input = prog.replies;
	const run_result r = run_program(prog.path, setup);
	EXPECT_EQ(r.out, f.prompts ? prog.first_prompt : "");
	EXPECT_EQ(r.err, std::string(prog.name) + ": " + f.what + " error: " + f.reason + "\n");
	EXPECT_EQ(r.status, 1);
	if (own_input) {
		EXPECT_EQ(r.consumed, 0U) << "input was read after the output had failed";
	}
}

class LastWrite : public testing::TestWithParam<program> {};

// Standard output a file that may grow to the questions and no further: only
// the answer's own write fails, and that is no success either.
TEST_P(LastWrite, FailingIsReportedWithStatusOne)
{
	const program &prog = GetParam();
	const run_result r = run_program(
	    prog.path, {.input = prog.replies, .stdout_file_limit = prog.questions.size()});
	EXPECT_EQ(r.out, prog.questions);
	EXPECT_EQ(r.err, std::string(prog.name) + ": write error: File too large\n");
	EXPECT_EQ(r.status, 1);
}

class OnTheScreen : public testing::TestWithParam<program> {};

// Standard error on the terminal of the output: the report does not stand
// on the prompt's line, but on one of its own.
TEST_P(OnTheScreen, AReportStartsALineOfItsOwn)
{
	const program &prog = GetParam();
	const run_result r = run_program(prog.path, {.stdin_path = "/",
	                                             .stdout_terminal = true,
	                                             .stderr_is_stdout = true,
	                                             .environment = {"TERM"}});
	EXPECT_EQ(r.out, std::string(prog.first_prompt) + "\n" + prog.name +
	                     ": read error: Is a directory\n");
	EXPECT_EQ(r.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Programs, OnTheScreen, testing::ValuesIn(programs),
                         [](const testing::TestParamInfo<program> &info) {
	                         return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Programs, LastWrite, testing::ValuesIn(programs),
                         [](const testing::TestParamInfo<program> &info) {
	                         return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Broken, Faults,
                         testing::Combine(testing::ValuesIn(programs), testing::ValuesIn(faults)),
                         program_and_row<fault>);

} // namespace
