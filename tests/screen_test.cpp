// SPDX-License-Identifier: ISC
//
// Whether the screen is blanked, byte for byte (screen.h): standard output
// a real (pseudo-)terminal, TERM as each case sets it, or a file.
#include "posix/run_setup.h"
#include "programs.h"
#include "screen.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using table::operator<<;

struct terminal_case {
	const char *name;
	const char *term; // "NAME=VALUE", or "NAME" to unset it
	bool blanks;
};

const terminal_case terminals[] = {
    {"term_unset", "TERM", false},
    {"term_empty", "TERM=", false},
    {"term_dumb", "TERM=dumb", false},
    {"term_xterm", "TERM=xterm", true},
    {"term_ansi", "TERM=ansi", true},
    {"term_vt100", "TERM=vt100", true},
    {"term_not_ascii", "TERM=\xc3\xa9\xff", true},
    {"term_dumb_in_longer_name", "TERM=dumber", true},
    {"term_dumb_but_its_first_letter", "TERM=xumb", true},
};

class Screen : public testing::TestWithParam<std::tuple<program, terminal_case>> {};

TEST_P(Screen, IsBlankedOnlyWhereItCanBe)
{
	const program &prog = std::get<0>(GetParam());
	const terminal_case &t = std::get<1>(GetParam());
	const posix_result r = run_posix(prog.path, {.in = stdin_is::bytes{prog.replies},
	                                             .out = stdout_is::terminal{},
	                                             .environment = {t.term}});
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	expect_screen(r.out, t.blanks, prog);
	EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Terminals, Screen,
                         testing::Combine(testing::ValuesIn(programs),
                                          testing::ValuesIn(terminals)),
                         program_and_row<terminal_case>);

// A file is never blanked: not even where TERM names a terminal that a
// terminal's screen would be blanked for (TERM plays no part for a file).
class FileOutput : public testing::TestWithParam<program> {};

TEST_P(FileOutput, IsNeverBlanked)
{
	const program &prog = GetParam();
	const posix_result r = run_posix(
	    prog.path, {.in = stdin_is::bytes{prog.replies}, .environment = {"TERM=xterm"}});
	expect_screen(r.out, false, prog);
}

INSTANTIATE_TEST_SUITE_P(Programs, FileOutput, testing::ValuesIn(programs), table::by_name{});

} // namespace
