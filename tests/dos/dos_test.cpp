// SPDX-License-Identifier: ISC
//
// What DOS adds, under DOSBox, cell by cell on the text screen: with the
// output on the console, every cell of the screen, 25 rows high or 50, is
// blank in the colours that stood under the cursor, without blinking, but
// for the dialogue, from the second row on, and the cursor stands after it;
// with the output in a file, the screen is left as it was; and a write to a
// disk that is full is reported, on the console where the cursor stood,
// with exit status 1.  And DOS's platform at its interface.
#include "crlf.h"
#include "division_pairs.h"
#include "dosbox.h"
#include "error_words.h"
#include "run_program.h"
#include "tested_platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using table::operator<<;

// Each cell against what the rows hold there, or old text, in the colours
// given (the old cursor's cell in its own); the first few that differ are
// named.
void expect_cells(const dos_screen &screen, const std::vector<std::string> &rows, char blank,
                  unsigned char colours, unsigned char cursor_colours, int from_row = 0,
                  int from_column = 0)
{
	ASSERT_GT(screen.columns, 0);
	ASSERT_GT(screen.rows, 0);
	ASSERT_EQ(screen.cells.size(), static_cast<std::size_t>(screen.columns * screen.rows));
	int wrong = 0;
	for (int y = 0; y < screen.rows; ++y) {
		for (int x = 0; x < screen.columns; ++x) {
			const auto row = static_cast<std::size_t>(y - from_row);
			const auto column =
			    static_cast<std::size_t>(x - (y == from_row ? from_column : 0));
			char want = blank;
			if (y >= from_row && row < rows.size() &&
			    x >= (y == from_row ? from_column : 0) && column < rows[row].size())
				want = rows[row][column];
			const screen_cell &got =
			    screen.cells[static_cast<std::size_t>(y * screen.columns + x)];
			const unsigned char want_colours =
			    x == old_cursor_column && y == old_cursor_row ? cursor_colours
			                                                  : colours;
			if ((got.c != want || got.colours != want_colours) && wrong++ < 5)
				ADD_FAILURE() << "cell " << x << "," << y << " holds '" << got.c
				              << "' in colours " << int{got.colours} << ", not '"
				              << want << "' in " << int{want_colours};
		}
	}
}

// A blanked screen's colours: every bit of the cell under the cursor but
// blinking.
constexpr auto blanked = static_cast<unsigned char>(old_cursor_colours & 0x7f);

// A program's replies, word by word.
std::vector<std::string> replies_of(const program &prog)
{
	std::vector<std::string> words;
	std::string word;
	for (const char c : std::string(prog.replies)) {
		if (c != ' ' && c != '\n') {
			word += c;
		} else if (!word.empty()) {
			words.push_back(word);
			word.clear();
		}
	}
	if (!word.empty())
		words.push_back(word);
	return words;
}

class OnDos : public testing::TestWithParam<program> {};

// The console as the BIOS has it: 25 rows, 50 (the screen's size is the
// BIOS's, not assumed), or page 1 shown over page 0 in colours and with a
// cursor of its own.  The page shown is blanked whole in the colours under
// its cursor and holds the dialogue, the cursor after it; any other page is
// left as it was, its cursor too.
struct console_case {
	const char *name;
	bool tall_screen;
	bool other_page;
};

const console_case consoles[] = {{.name = "of_25_rows", .tall_screen = false, .other_page = false},
                                 {.name = "of_50_rows", .tall_screen = true, .other_page = false},
                                 {.name = "on_page_1", .tall_screen = false, .other_page = true}};

class Console : public testing::TestWithParam<std::tuple<program, console_case>> {};

TEST_P(Console, IsBlankedButForTheDialogue)
{
	const program &prog = std::get<0>(GetParam());
	const console_case &c = std::get<1>(GetParam());
	const dos_result plain = run_in_dosbox(prog.path, {.input = prog.replies});
	if (!plain.skipped.empty())
		GTEST_SKIP() << plain.skipped;
	const dos_result r = run_in_dosbox(prog.path, {.input = prog.replies,
	                                               .output = dos_output::console,
	                                               .cells = DOS_CELLS,
	                                               .tall_screen = c.tall_screen,
	                                               .other_page = c.other_page});
	EXPECT_EQ(r.status, 0);
	EXPECT_EQ(r.screen.rows, c.tall_screen ? 50 : 25);
	const std::vector<std::string> rows = crlf_rows(plain.out);
	const unsigned char colours =
	    c.other_page ? static_cast<unsigned char>(other_page_cursor_colours & 0x7f) : blanked;
	expect_cells(r.screen, rows, ' ', colours, colours);
	EXPECT_EQ(r.screen.cursor_row, static_cast<int>(rows.size()) - 1);
	EXPECT_EQ(r.screen.cursor_column, static_cast<int>(rows.back().size()));
	if (c.other_page) {
		expect_cells(r.first_page, {}, old_text, old_colours, old_cursor_colours);
		EXPECT_EQ(r.first_page.cursor_row, old_cursor_row);
		EXPECT_EQ(r.first_page.cursor_column, old_cursor_column);
	}
}

INSTANTIATE_TEST_SUITE_P(Programs, Console,
                         testing::Combine(testing::ValuesIn(programs), testing::ValuesIn(consoles)),
                         program_and_row<console_case>);

// With the output in a file, the file holds the dialogue and the screen is
// left as it was, the cursor too.
void expect_the_screen_left(const program &prog, dos_output output)
{
	const dos_result r =
	    run_in_dosbox(prog.path, {.input = prog.replies, .output = output, .cells = DOS_CELLS});
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	EXPECT_EQ(r.out, as_written(prog.whole));
	EXPECT_EQ(r.status, 0);
	expect_cells(r.screen, {}, old_text, old_colours, old_cursor_colours);
	EXPECT_EQ(r.screen.cursor_row, old_cursor_row);
	EXPECT_EQ(r.screen.cursor_column, old_cursor_column);
}

TEST_P(OnDos, OutputInAFileLeavesTheScreen)
{
	expect_the_screen_left(GetParam(), dos_output::file);
}

// A file on another drive is a file too: its handle's word says the drive
// (3 for D:) where a device's says what device it is.
TEST_P(OnDos, OutputInAFileOnAnotherDriveLeavesTheScreen)
{
	expect_the_screen_left(GetParam(), dos_output::file_on_d);
}

// A device that is not the console is no screen to blank.
TEST_P(OnDos, OutputToAnotherDeviceLeavesTheScreen)
{
	const program &prog = GetParam();
	const dos_result r = run_in_dosbox(
	    prog.path, {.input = prog.replies, .output = dos_output::nul, .cells = DOS_CELLS});
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	EXPECT_EQ(r.status, 0);
	expect_cells(r.screen, {}, old_text, old_colours, old_cursor_colours);
	EXPECT_EQ(r.screen.cursor_row, old_cursor_row);
	EXPECT_EQ(r.screen.cursor_column, old_cursor_column);
}

// The report of a failed call stands on the console where the cursor was,
// in the colours that stood there, and ends its line.
void expect_report_at_the_cursor(const dos_result &r, const std::string &report)
{
	std::vector<std::string> rows;
	for (int y = 0; y < r.screen.rows; ++y) {
		std::string row(static_cast<std::size_t>(r.screen.columns), old_text);
		if (y == old_cursor_row)
			row.replace(static_cast<std::size_t>(old_cursor_column), report.size(),
			            report);
		rows.push_back(row);
	}
	expect_cells(r.screen, rows, old_text, old_colours, old_cursor_colours);
	EXPECT_EQ(r.screen.cursor_row, old_cursor_row + 1);
	EXPECT_EQ(r.screen.cursor_column, 0);
}

TEST_P(OnDos, AFullDiskIsReportedWithStatusOne)
{
	const program &prog = GetParam();
	const dos_result r = run_in_dosbox(
	    prog.path,
	    {.input = prog.replies, .output = dos_output::full_disk, .cells = DOS_CELLS});
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	EXPECT_EQ(r.status, 1);
	expect_report_at_the_cursor(r, std::string(prog.name) + ": write error: " + reason(39));
}

// Started by a parent that leaves its handles so (tests/dos/starter.cpp):
// each failing call is reported in DOS's words, on the console where the
// cursor stood, with status 1.
struct started_case {
	const char *name;
	const char *modes;
	const char *what; // the call that fails, "read" or "write"
	int error;        // DOS's code for why
	bool prompted;    // the first question reached OUT.TXT first
};

const started_case started_cases[] = {
    {.name = "input_closed", .modes = "C", .what = "read", .error = 6, .prompted = true},
    {.name = "input_open_for_writing_only",
     .modes = "W",
     .what = "read",
     .error = 5,
     .prompted = true},
    {.name = "output_open_for_reading_only",
     .modes = "R",
     .what = "write",
     .error = 5,
     .prompted = false},
    {.name = "output_closed", .modes = "O", .what = "write", .error = 6, .prompted = false},
};

class StartedSo : public testing::TestWithParam<std::tuple<program, started_case>> {};

TEST_P(StartedSo, AFailingCallIsReportedWithStatusOne)
{
	const program &prog = std::get<0>(GetParam());
	const started_case &c = std::get<1>(GetParam());
	const dos_result r = run_in_dosbox(
	    prog.path,
	    {.input = prog.replies, .cells = DOS_CELLS, .starter = DOS_STARTER, .modes = c.modes});
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	EXPECT_EQ(r.status, 1);
	EXPECT_EQ(r.out, c.prompted ? as_written(std::string(prog.first_prompt)) : "");
	expect_report_at_the_cursor(r, std::string(prog.name) + ": " + c.what +
	                                   " error: " + reason(c.error));
}

INSTANTIATE_TEST_SUITE_P(Programs, StartedSo,
                         testing::Combine(testing::ValuesIn(programs),
                                          testing::ValuesIn(started_cases)),
                         program_and_row<started_case>);

// A parent that leaves the direction flag set and the high half of ESP not
// zero: the program starts from its own, and ends.
TEST_P(OnDos, ACarelessParentsFlagsAndStackAreTakenInHand)
{
	const program &prog = GetParam();
	const dos_result r =
	    run_in_dosbox(prog.path, {.input = prog.replies, .starter = DOS_STARTER, .modes = "D"});
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	EXPECT_EQ(r.out, as_written(prog.whole));
	EXPECT_EQ(r.status, 0);
}

// What a program leaves of a shared input for whoever reads it next: the
// file just past the last byte used, on DOS's terms (a file is left at a
// Ctrl-Z), however far it read ahead.
struct left_case {
	const char *name;
	bool first_reply_only; // the replies that come before what is left
	std::string left;      // what comes after them, and is left
};

const left_case left_cases[] = {
    {.name = "replies_with_more_behind", .first_reply_only = false, .left = "\r\nand the rest"},
    {.name = "a_ctrl_z_after_the_first_reply",
     .first_reply_only = true,
     .left = "\x1a"
             "and the rest"},
    {.name = "more_than_one_read_ahead",
     .first_reply_only = false,
     .left = "\r\n" + std::string(tested_platform::read_ahead + 1, 'x')},
};

class InTurnOnDos : public testing::TestWithParam<std::tuple<program, left_case>> {};

TEST_P(InTurnOnDos, TheNextReaderGetsWhatWasNotUsed)
{
	const program &prog = std::get<0>(GetParam());
	const left_case &c = std::get<1>(GetParam());
	const std::vector<std::string> replies = replies_of(prog);
	std::string used = replies.front();
	for (std::size_t i = 1; i < replies.size() && !c.first_reply_only; ++i)
		used += " " + replies[i];
	const dos_result r = run_in_dosbox(
	    prog.path, {.input = used + c.left, .starter = DOS_STARTER, .modes = "T"});
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	EXPECT_EQ(r.rest, c.left);
}

INSTANTIATE_TEST_SUITE_P(Programs, InTurnOnDos,
                         testing::Combine(testing::ValuesIn(programs),
                                          testing::ValuesIn(left_cases)),
                         program_and_row<left_case>);

// The console as a person types at it: the keys in the keyboard buffer
// before the program starts, each reply echoed after its question, the
// answer after them, the cursor after the answer.
struct typed_case {
	const char *name;
	bool one_line; // every reply on one line, blanks between
};

const typed_case typed_cases[] = {{.name = "a_reply_a_line", .one_line = false},
                                  {.name = "all_replies_on_one_line", .one_line = true}};

class Typed : public testing::TestWithParam<std::tuple<program, typed_case>> {};

TEST_P(Typed, AtTheConsoleEachReplyIsEchoed)
{
	const program &prog = std::get<0>(GetParam());
	const typed_case &c = std::get<1>(GetParam());
	std::vector<std::string> lines = replies_of(prog);
	if (c.one_line) {
		std::string all = lines.front();
		for (std::size_t i = 1; i < lines.size(); ++i)
			all += " " + lines[i];
		lines = {all};
	}
	std::string keys;
	for (const std::string &line : lines)
		keys += line + "\r";
	const std::string shown = with_echoes(as_written(prog.whole), lines, "\r\n");
	const dos_result r = run_in_dosbox(
	    prog.path, {.input = keys, .cells = DOS_CELLS, .starter = DOS_STARTER, .modes = "KS"});
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	EXPECT_EQ(r.status, 0);
	const std::vector<std::string> rows = crlf_rows(shown);
	expect_cells(r.screen, rows, ' ', blanked, blanked);
	EXPECT_EQ(r.screen.cursor_row, static_cast<int>(rows.size()) - 1);
	EXPECT_EQ(r.screen.cursor_column, static_cast<int>(rows.back().size()));
}

// A Ctrl-Z typed, and Enter, ends the input wherever it stands, as in a
// file: at the start of the second question's line, or right after the
// first reply's digits, where the replies typed after it (and a last
// Ctrl-Z) are never read.
// DOSBox echoes it as the character itself, one cell, where MS-DOS shows
// ^Z: the cell is taken as DOSBox shows it.
struct ctrl_z_case {
	const char *name;
	bool in_the_middle; // of the first reply's line, and more typed after
};

const ctrl_z_case ctrl_z_cases[] = {{.name = "at_a_question", .in_the_middle = false},
                                    {.name = "in_the_middle_of_a_line", .in_the_middle = true}};

class CtrlZ : public testing::TestWithParam<std::tuple<program, ctrl_z_case>> {};

TEST_P(CtrlZ, TypedAtTheConsoleEndsTheInput)
{
	const program &prog = std::get<0>(GetParam());
	const ctrl_z_case &c = std::get<1>(GetParam());
	const std::vector<std::string> replies = replies_of(prog);
	const std::string &first = replies.front();
	const dos_result plain = run_in_dosbox(prog.path, {.input = first + "\x1a"});
	if (!plain.skipped.empty())
		GTEST_SKIP() << plain.skipped;
	std::string keys = first + "\r\x1a\r";
	std::vector<std::string> echoes = {first, "\x1a"};
	if (c.in_the_middle) {
		keys = first + "\x1a\r";
		for (std::size_t i = 1; i < replies.size(); ++i)
			keys += replies[i] + "\r";
		// A program that read on would wait for more, and find its end.
		keys += "\x1a\r";
		echoes = {first + "\x1a"};
	}
	const std::string shown = with_echoes(plain.out, echoes, "\r\n");
	const dos_result r = run_in_dosbox(
	    prog.path, {.input = keys, .cells = DOS_CELLS, .starter = DOS_STARTER, .modes = "KS"});
	EXPECT_EQ(r.status, plain.status);
	const std::vector<std::string> rows = crlf_rows(shown);
	expect_cells(r.screen, rows, ' ', blanked, blanked);
}

INSTANTIATE_TEST_SUITE_P(Programs, CtrlZ,
                         testing::Combine(testing::ValuesIn(programs),
                                          testing::ValuesIn(ctrl_z_cases)),
                         program_and_row<ctrl_z_case>);

INSTANTIATE_TEST_SUITE_P(Programs, Typed,
                         testing::Combine(testing::ValuesIn(programs),
                                          testing::ValuesIn(typed_cases)),
                         program_and_row<typed_case>);

// The run-time that DOS's platform brings, as a C library would answer:
// DOS's words for its error codes, in the names of its manuals, and for any
// other "Unknown error"; memcpy; and 64-bit division, unsigned and signed,
// over the whole range, 2^63 and up included.
TEST(DosRunTime, AnswersAsACLibraryWould)
{
	const dos_result r = run_in_dosbox(DOS_RUNTIME_CHECK, {});
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	EXPECT_EQ(r.status, 0);
	std::string expected;
	for (int code = 0; code <= 40; ++code)
		expected += dos_error_words(code) + "\r\n";
	expected += "memcpy copied the bytes\r\n";
	const auto hex = [](std::uint64_t value) {
		char text[17];
		(void)std::snprintf(text, sizeof text, "%016llx",
		                    static_cast<unsigned long long>(value));
		return std::string(text);
	};
	for (const auto &pair : division_pairs) {
		const auto sn = static_cast<std::int64_t>(pair[0]);
		const auto sd = static_cast<std::int64_t>(pair[1]);
		expected += hex(pair[0] / pair[1]) + " " + hex(pair[0] % pair[1]) + " " +
		            hex(static_cast<std::uint64_t>(sn / sd)) + " " +
		            hex(static_cast<std::uint64_t>(sn % sd)) + "\r\n";
	}
	EXPECT_EQ(r.out, expected);
}

// A .COM program's one segment of 64 KiB holds what it reads ahead and
// what it keeps of its output: the tables' rows at those edges stand where
// these are.
TEST(DosPlatform, ReadsAndKeepsWhatOneSegmentAffords)
{
	EXPECT_EQ(tested_platform::read_ahead, 4096U);
	EXPECT_EQ(tested_platform::output_room, 1024U);
}

// DOS's platform at its interface, as the programs call it
// (tests/dos/platform_check.cpp): a Ctrl-Z ends a read wherever it stands
// and the file is left at it, however far back, other control bytes are
// bytes, and a Ctrl-Z past what a read returned is none; a line end is
// written as CR LF and nothing else gains a CR; a call that DOS refuses
// returns -1 with DOS's code, a handle past every one DOS has among them,
// and a read asks DOS for no more than one call moves; the console is
// blanked with the cursor home, and a file is not.
TEST(DosPlatform, KeepsItsPromisesAtItsInterface)
{
	const dos_result r = run_in_dosbox(DOS_PLATFORM_CHECK, {.output = dos_output::console});
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	EXPECT_EQ(r.status, 0);
	const std::string whole = std::to_string(tested_platform::read_ahead);
	const std::string short_of_whole = std::to_string(tested_platform::read_ahead - 1);
	EXPECT_EQ(r.out, with_crlf("read ctrl_z_first: 0 at 0 same\n"
	                           "read ctrl_z_in_the_middle: 2 0 at 2 same\n"
	                           "read ctrl_z_last_of_a_read: 4 0 at 4 same\n"
	                           "read ctrl_z_last_of_a_whole_read: " +
	                           short_of_whole + " 0 at " + short_of_whole +
	                           " same\n"
	                           "read ctrl_z_first_of_the_next_read: " +
	                           whole + " 0 at " + whole +
	                           " same\n"
	                           "read other_control_bytes: 8 0 at 8 same\n"
	                           "write line_ends: 4 610d0a620d0a\n"
	                           "write tab_bel_nul: 4 0907007a\n"
	                           "write bytes_from_80h: 4 80a0feff\n"
	                           "fail read_past_every_handle: -1 errno 6\n"
	                           "fail write_past_every_handle: -1 errno 6\n"
	                           "fail read_not_open: -1 errno 6\n"
	                           "fail write_not_open: -1 errno 6\n"
	                           "fail write_open_to_read: -1 errno 5\n"
	                           "read of 65536 from 10 bytes: 10\n"
	                           "long read: 0 at 0\n"
	                           "console: 4 4\n"
	                           "clear console: row 0 column 0\n"
	                           "clear file: row 5 column 9\n"));
}

INSTANTIATE_TEST_SUITE_P(Programs, OnDos, testing::ValuesIn(programs), table::by_name{});

} // namespace
