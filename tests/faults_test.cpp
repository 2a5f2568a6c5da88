// SPDX-License-Identifier: ISC
// Standard input or output that fails is reported, never taken for success.
#include "files.h"
#include "posix/run_setup.h"
#include "programs.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace {

using table::operator<<;

struct failing_run {
	const char *name;
	posix_setup setup; // input bytes, if any, are the program's replies
	bool prompts;      // the first prompt is out before the failing read
	const char *what;  // "read" or "write"
	int error;         // the errno whose words the report gives
};

// A program that retried an error would spin: every run here has a limit on
// its processor time, which ends such a program within seconds.
constexpr int spin_limit_s = 5;

// Output that fails leaves the input unread: the first write comes before
// the first read.  Errors of every number are reported, never retried.
// clang-format off
const failing_run faults[] = {
	{"output_full",                   {.out = stdout_is::file{"/dev/full"}},   false, "write", ENOSPC},
	{"output_closed",                 {.out = stdout_is::closed{}},            false, "write", EBADF},
	{"output_sealed_against_writing", {.out = stdout_is::sealed{}},            false, "write", EPERM},
	// A parent may leave SIGPIPE ignored: the write then fails, and says so.
	{"output_pipe_unread_sigpipe_ignored", {.out = stdout_is::broken_pipe{}, .sigpipe_ignored = true}, false, "write", EPIPE},
	{"input_a_directory",             {.in = stdin_is::file{"/"}},             true,  "read",  EISDIR},
	{"input_closed",                  {.in = stdin_is::closed{}},              true,  "read",  EBADF},
};
// clang-format on

class Faults : public testing::TestWithParam<std::tuple<program, failing_run>> {};

TEST_P(Faults, AreReportedWithStatusOne)
{
	const program &prog = std::get<0>(GetParam());
	const failing_run &f = std::get<1>(GetParam());
	posix_setup setup = f.setup;
	setup.cpu_limit_s = spin_limit_s;
	const bool own_input = std::holds_alternative<stdin_is::bytes>(setup.in);
	if (own_input)
		setup.in = stdin_is::bytes{prog.replies};
	const posix_result r = run_posix(prog.path, setup);
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	EXPECT_EQ(r.out, f.prompts ? prog.first_prompt : "");
	EXPECT_EQ(r.err,
	          std::string(prog.name) + ": " + f.what + " error: " + reason(f.error) + "\n");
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
	const posix_result r =
	    run_posix(prog.path, {.in = stdin_is::bytes{prog.replies},
	                          .out = stdout_is::captured{.size_limit = prog.questions.size()},
	                          .cpu_limit_s = spin_limit_s});
	EXPECT_EQ(r.out, prog.questions);
	EXPECT_EQ(r.err, std::string(prog.name) + ": write error: " + reason(EFBIG) + "\n");
	EXPECT_EQ(r.status, 1);
}

// Where standard output and standard error are, for a report of a failed
// read: on the terminal of the output, the report does not stand on the
// prompt's line, but on one of its own; anywhere else it stands as it is.
struct screens {
	const char *name;
	standard_output out;
	standard_error err;
	bool line_end_first; // the report begins with a line end of its own
};

// clang-format off
const screens screen_rows[] = {
	{"one_terminal",                                       stdout_is::terminal{}, standard_error::same_as_output,      true},
	{"output_in_a_file_error_on_a_terminal",               stdout_is::captured{}, standard_error::terminal,            false},
	{"output_and_error_on_two_terminals",                  stdout_is::terminal{}, standard_error::terminal,            false},
	{"output_and_error_on_two_terminals_error_made_first", stdout_is::terminal{}, standard_error::terminal_made_first, false},
};
// clang-format on

class OnTheScreen : public testing::TestWithParam<std::tuple<program, screens>> {};

TEST_P(OnTheScreen, AReportStartsALineOfItsOwn)
{
	const program &prog = std::get<0>(GetParam());
	const screens &s = std::get<1>(GetParam());
	const posix_result r = run_posix(prog.path, {.in = stdin_is::file{"/"},
	                                             .out = s.out,
	                                             .err = s.err,
	                                             .cpu_limit_s = spin_limit_s,
	                                             .environment = {"TERM"}});
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	const std::string report = (s.line_end_first ? "\n" : "") + std::string(prog.name) +
	                           ": read error: " + reason(EISDIR) + "\n";
	if (s.err == standard_error::same_as_output) {
		EXPECT_EQ(r.out, std::string(prog.first_prompt) + report);
	} else {
		EXPECT_EQ(r.out, prog.first_prompt);
		EXPECT_EQ(r.err, report);
	}
	EXPECT_EQ(r.status, 1);
}

// Standard input closed behind the program's back after a read said that it
// would block (by another thread, or a signal handler): the wait finds it
// not open, and that is the reason reported, also where another file has
// taken its number since, whose replies are nobody's to read.
struct closing {
	const char *name;
	// cppcheck-suppress unusedStructMember ; read through the test's parameter
	bool number_taken;
};

const closing closings[] = {
    {"input_closed_while_waited_for", false},
    {"input_closed_and_its_number_taken", true},
};

#ifdef CLOSING_READ
// The shim loaded into the program; AddressSanitizer's runtime would insist
// on being loaded first.
std::vector<std::string> with_closing_read()
{
	const char *asan = std::getenv("ASAN_OPTIONS");
	return {std::string("LD_PRELOAD=") + CLOSING_READ,
	        std::string("LD_LIBRARY_PATH=") + CLOSING_READ_DIR,
	        "ASAN_OPTIONS=" + (asan != nullptr ? std::string(asan) + ":" : std::string()) +
	            "verify_asan_link_order=0"};
}
#else
constexpr const char *no_preload_here =
    "static programs, and programs that an emulator runs, take no LD_PRELOAD here";
#endif

class ClosedBehindItsBack : public testing::TestWithParam<std::tuple<program, closing>> {};

TEST_P(ClosedBehindItsBack, IsReportedAsNotOpen)
{
#ifndef CLOSING_READ
	GTEST_SKIP() << no_preload_here;
#else
	const program &prog = std::get<0>(GetParam());
	const closing &c = std::get<1>(GetParam());
	std::vector<std::string> environment = with_closing_read();
	const temporary taker(temporary::file, prog.replies);
	if (c.number_taken)
		environment.push_back("CLOSING_READ_REOPEN=" + taker.path());
	const posix_result r = run_posix(prog.path, {.in = stdin_is::bytes{prog.replies},
	                                             .cpu_limit_s = spin_limit_s,
	                                             .environment = environment});
	EXPECT_EQ(r.out, prog.first_prompt);
	EXPECT_EQ(r.err, std::string(prog.name) + ": read error: " + reason(EBADF) + "\n");
	EXPECT_EQ(r.status, 1);
#endif
}

// A wait for input that fails (poll, for want of memory) ends the dialogue
// with its reason: neither taken for ready, nor ignored and the read tried
// again.
class WaitForInput : public testing::TestWithParam<program> {};

TEST_P(WaitForInput, ThatFailsIsReported)
{
#ifndef CLOSING_READ
	GTEST_SKIP() << no_preload_here;
#else
	const program &prog = GetParam();
	std::vector<std::string> environment = with_closing_read();
	environment.emplace_back("CLOSING_READ_POLL_FAILS=1");
	const posix_result r = run_posix(prog.path, {.in = stdin_is::bytes{prog.replies},
	                                             .cpu_limit_s = spin_limit_s,
	                                             .environment = environment});
	EXPECT_EQ(r.out, prog.first_prompt);
	EXPECT_EQ(r.err, std::string(prog.name) + ": read error: " + reason(ENOMEM) + "\n");
	EXPECT_EQ(r.status, 1);
#endif
}

INSTANTIATE_TEST_SUITE_P(Programs, WaitForInput, testing::ValuesIn(programs), table::by_name{});

INSTANTIATE_TEST_SUITE_P(Programs, ClosedBehindItsBack,
                         testing::Combine(testing::ValuesIn(programs), testing::ValuesIn(closings)),
                         program_and_row<closing>);

INSTANTIATE_TEST_SUITE_P(Programs, OnTheScreen,
                         testing::Combine(testing::ValuesIn(programs),
                                          testing::ValuesIn(screen_rows)),
                         program_and_row<screens>);

INSTANTIATE_TEST_SUITE_P(Programs, LastWrite, testing::ValuesIn(programs), table::by_name{});

INSTANTIATE_TEST_SUITE_P(Broken, Faults,
                         testing::Combine(testing::ValuesIn(programs), testing::ValuesIn(faults)),
                         program_and_row<failing_run>);

} // namespace
