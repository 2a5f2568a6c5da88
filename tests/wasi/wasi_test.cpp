// SPDX-License-Identifier: ISC
//
// What WASI changes, run under node as the download runs: there are no
// signals, so a write to a pipe whose reader is gone is a write error, with
// its report and status 1, where a native program ends by SIGPIPE.  And the
// terminal's name, read from WASI's environment into room of its own: on a
// terminal, each program blanks it where POSIX's would, TERM wherever it
// stands among the names; an environment past that room (1024 names, 32 KiB)
// names no terminal, and one far past it still gives the dialogue.  Node
// runs each in an environment made from empty, to which it adds nothing.
#include "posix/run_setup.h"
#include "screen.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using table::operator<<;

class OnWasi : public testing::TestWithParam<program> {};

TEST_P(OnWasi, AReaderGoneIsAWriteError)
{
	const program &prog = GetParam();
	const posix_result r = run_posix(
	    prog.path, {.in = stdin_is::bytes{prog.replies}, .out = stdout_is::broken_pipe{}});
	EXPECT_EQ(r.out, "");
	EXPECT_EQ(r.err, std::string(prog.name) + ": write error: Broken pipe\n");
	EXPECT_EQ(r.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Programs, OnWasi, testing::ValuesIn(programs), table::by_name{});

// COUNT names, TERM=xterm the last, whose "NAME=VALUE" and ending zero byte
// take BYTES in all.
std::vector<std::string> filled(std::size_t count, std::size_t bytes)
{
	std::vector<std::string> names;
	std::size_t left = bytes - sizeof "TERM=xterm";
	for (std::size_t i = 0; i + 1 < count; ++i) {
		std::string name = "N" + std::to_string(i) + "=";
		const std::size_t share = left / (count - 1 - i);
		name.append(share - name.size() - 1, 'v');
		left -= share;
		names.push_back(name);
	}
	names.emplace_back("TERM=xterm");
	return names;
}

struct environment_case {
	const char *name;
	std::vector<std::string> environment;
	bool blanks;
};

const environment_case environments[] = {
    {"term_unset", {}, false},
    {"term_empty", {"TERM="}, false},
    {"term_dumb", {"TERM=dumb"}, false},
    {"term_xterm", {"TERM=xterm"}, true},
    {"term_after_other_names", {"HOME=/x", "LANG=C", "TERM=xterm"}, true},
    {"term_dumb_after_other_names", {"HOME=/x", "TERM=dumb"}, false},
    {"term_empty_after_other_names", {"HOME=/x", "TERM="}, false},
    {"names_that_begin_with_term", {"TERM1=x", "TERMX=x"}, false},
    {"home_alone", {"HOME=/x"}, false},
    {"most_names_and_bytes", filled(1024, 32768), true},
    {"a_name_too_many", filled(1025, 32768), false},
    {"a_byte_too_many", filled(1024, 32769), false},
    {"a_byte_too_many_in_few_names", filled(2, 32769), false},
    {"a_hundred_thousand_names", filled(100000, 800000), false},
};

class Environment : public testing::TestWithParam<std::tuple<program, environment_case>> {};

TEST_P(Environment, NamesATerminalAsOnPosix)
{
	const program &prog = std::get<0>(GetParam());
	const environment_case &c = std::get<1>(GetParam());
	const std::string module = std::string(WASI_MODULES) + "/" + prog.name + ".wasm";
	const posix_result r =
	    run_posix(WASI_NODE, {.in = stdin_is::bytes{prog.replies},
	                          .out = stdout_is::terminal{},
	                          .args = {"--no-warnings", "--experimental-wasi-unstable-preview1",
	                                   WASI_RUNNER, module},
	                          .environment = c.environment,
	                          .environment_alone = true});
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	expect_screen(r.out, c.blanks, prog);
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Names, Environment,
                         testing::Combine(testing::ValuesIn(programs),
                                          testing::ValuesIn(environments)),
                         program_and_row<environment_case>);

} // namespace
