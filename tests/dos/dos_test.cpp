// SPDX-License-Identifier: ISC
//
// What DOS adds, under DOSBox, cell by cell on the text screen: with the
// output on the console, every cell of the screen, 25 rows high or 50, is
// blank in the colours that stood under the cursor, without blinking, but
// for the dialogue, from the second row on, and the cursor stands after it;
// with the output in
// a file, the screen is left as it was; and a write to a disk that is full
// is reported, on the console where the cursor stood, with exit status 1.
#include "crlf.h"
#include "dosbox.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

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

class OnDos : public testing::TestWithParam<program> {};

TEST_P(OnDos, TheConsoleIsBlankedButForTheDialogue)
{
	const program &prog = GetParam();
	const dos_result plain = run_in_dosbox(prog.path, {.input = prog.replies});
	if (!plain.skipped.empty())
		GTEST_SKIP() << plain.skipped;
	const dos_result r = run_in_dosbox(
	    prog.path, {.input = prog.replies, .output = dos_output::console, .cells = DOS_CELLS});
	EXPECT_EQ(r.status, 0);
	const std::vector<std::string> rows = crlf_rows(plain.out);
	// Blank in every colour bit of the cell under the cursor but blinking.
	const auto blanked = static_cast<unsigned char>(old_cursor_colours & 0x7f);
	expect_cells(r.screen, rows, ' ', blanked, blanked);
	EXPECT_EQ(r.screen.cursor_row, static_cast<int>(rows.size()) - 1);
	EXPECT_EQ(r.screen.cursor_column, static_cast<int>(rows.back().size()));
}

// The screen's size is the BIOS's, not assumed: 50 rows are blanked whole.
TEST_P(OnDos, ATallerConsoleIsBlankedWhole)
{
	const program &prog = GetParam();
	const dos_result plain = run_in_dosbox(prog.path, {.input = prog.replies});
	if (!plain.skipped.empty())
		GTEST_SKIP() << plain.skipped;
	const dos_result r = run_in_dosbox(prog.path, {.input = prog.replies,
	                                               .output = dos_output::console,
	                                               .cells = DOS_CELLS,
	                                               .tall_screen = true});
	EXPECT_EQ(r.status, 0);
	EXPECT_EQ(r.screen.rows, 50);
	const auto blanked = static_cast<unsigned char>(old_cursor_colours & 0x7f);
	expect_cells(r.screen, crlf_rows(plain.out), ' ', blanked, blanked);
}

TEST_P(OnDos, OutputInAFileLeavesTheScreen)
{
	const program &prog = GetParam();
	const dos_result r = run_in_dosbox(prog.path, {.input = prog.replies, .cells = DOS_CELLS});
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	EXPECT_EQ(r.out, as_written(prog.whole));
	EXPECT_EQ(r.status, 0);
	expect_cells(r.screen, {}, old_text, old_colours, old_cursor_colours);
	EXPECT_EQ(r.screen.cursor_row, old_cursor_row);
	EXPECT_EQ(r.screen.cursor_column, old_cursor_column);
}

// A file on another drive is a file too: its handle's word says the drive
// (3 for D:) where a device's says what device it is.
TEST_P(OnDos, OutputInAFileOnAnotherDriveLeavesTheScreen)
{
	const program &prog = GetParam();
	const dos_result r = run_in_dosbox(
	    prog.path,
	    {.input = prog.replies, .output = dos_output::file_on_d, .cells = DOS_CELLS});
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	EXPECT_EQ(r.out, as_written(prog.whole));
	EXPECT_EQ(r.status, 0);
	expect_cells(r.screen, {}, old_text, old_colours, old_cursor_colours);
	EXPECT_EQ(r.screen.cursor_row, old_cursor_row);
	EXPECT_EQ(r.screen.cursor_column, old_cursor_column);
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
	// Standard error is the console: the report stands where the cursor
	// was, in the colours that stood there, and ends its line.
	const std::string report = std::string(prog.name) + ": write error: " + reason(39);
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
	const std::map<int, std::string> words = {
	    {1, "Invalid function"},    {2, "File not found"},
	    {3, "Path not found"},      {4, "Too many open files"},
	    {5, "Access denied"},       {6, "Invalid handle"},
	    {8, "Insufficient memory"}, {12, "Invalid access"},
	    {15, "Invalid drive"},      {19, "Disk write-protected"},
	    {21, "Drive not ready"},    {29, "Write fault"},
	    {30, "Read fault"},         {31, "General failure"},
	    {32, "Sharing violation"},  {39, "Disk full"}};
	std::string expected;
	for (int code = 0; code <= 40; ++code) {
		const auto found = words.find(code);
		expected += (found != words.end() ? found->second : "Unknown error") + "\r\n";
	}
	expected += "memcpy copied the bytes\r\n";
	const std::uint64_t pairs[][2] = {
	    {0, 1},
	    {7, 2},
	    {0xffffffffffffffff, 1},
	    {0xffffffffffffffff, 0xffffffffffffffff},
	    {0x8000000000000000, 3},
	    {0x8000000000000000, 0x8000000000000000},
	    {0x8000000000000001, 0x7fffffffffffffff},
	    {0xfedcba9876543210, 0x123456789},
	    {0x123456789abcdef0, 0xfffffffffffffffe},
	    {0x00000001ffffffff, 0x00000000ffffffff},
	    {0xffffffff00000000, 0x0000000100000001},
	    {0x7fffffffffffffff, 0xffffffffffffffff},
	};
	const auto hex = [](std::uint64_t value) {
		char text[17];
		(void)std::snprintf(text, sizeof text, "%016llx",
		                    static_cast<unsigned long long>(value));
		return std::string(text);
	};
	for (const auto &pair : pairs) {
		const auto sn = static_cast<std::int64_t>(pair[0]);
		const auto sd = static_cast<std::int64_t>(pair[1]);
		expected += hex(pair[0] / pair[1]) + " " + hex(pair[0] % pair[1]) + " " +
		            hex(static_cast<std::uint64_t>(sn / sd)) + " " +
		            hex(static_cast<std::uint64_t>(sn % sd)) + "\r\n";
	}
	EXPECT_EQ(r.out, expected);
}

INSTANTIATE_TEST_SUITE_P(Programs, OnDos, testing::ValuesIn(programs),
                         [](const testing::TestParamInfo<program> &info) {
	                         return std::string(info.param.name);
                         });

} // namespace
