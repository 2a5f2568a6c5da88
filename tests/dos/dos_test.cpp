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

INSTANTIATE_TEST_SUITE_P(Programs, OnDos, testing::ValuesIn(programs),
                         [](const testing::TestParamInfo<program> &info) {
	                         return std::string(info.param.name);
                         });

} // namespace
