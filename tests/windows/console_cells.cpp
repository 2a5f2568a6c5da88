// SPDX-License-Identifier: ISC
//
// The Windows console, cell by cell: fills every cell of the screen buffer
// with a character in colours that are not the console's, runs a program,
// and reads every cell back.  On a console, the visible window must be all
// blank in the console's own colours but for the dialogue, which starts on
// the window's second row; cells outside the window keep what they had.
// With standard output in a file, nothing on the console may change, the
// cursor included.  A report of a failed read starts a line of its own on
// the console of the output, and stands where the cursor is when the output
// is a file.  What each program's dialogue shows is what it writes into a
// file with no input.  Runs in a real console (Wine's, in tmux).
// usage: console_cells PROGRAM...
#include "crlf.h"
#include "windows/process.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr WORD odd_colours = FOREGROUND_RED | FOREGROUND_INTENSITY | BACKGROUND_BLUE;
constexpr char old_text = 'X';
int failures = 0;

void fail(const std::string &what)
{
	std::printf("FAIL: %s\n", what.c_str());
	++failures;
}

CONSOLE_SCREEN_BUFFER_INFO info_of(HANDLE console)
{
	CONSOLE_SCREEN_BUFFER_INFO info{};
	GetConsoleScreenBufferInfo(console, &info);
	return info;
}

void fill_with_old_text(HANDLE console, COORD cursor)
{
	const CONSOLE_SCREEN_BUFFER_INFO info = info_of(console);
	const auto cells = static_cast<DWORD>(info.dwSize.X * info.dwSize.Y);
	DWORD done = 0;
	FillConsoleOutputCharacterA(console, old_text, cells, COORD{0, 0}, &done);
	FillConsoleOutputAttribute(console, odd_colours, cells, COORD{0, 0}, &done);
	SetConsoleCursorPosition(console, cursor);
}

struct cell {
	char c;
	WORD colours;
};

std::vector<cell> cells_of(HANDLE console)
{
	const CONSOLE_SCREEN_BUFFER_INFO info = info_of(console);
	const auto count = static_cast<DWORD>(info.dwSize.X * info.dwSize.Y);
	std::string chars(count, '\0');
	std::vector<WORD> colours(count);
	DWORD done = 0;
	ReadConsoleOutputCharacterA(console, chars.data(), count, COORD{0, 0}, &done);
	ReadConsoleOutputAttribute(console, colours.data(), count, COORD{0, 0}, &done);
	std::vector<cell> cells;
	for (DWORD i = 0; i < count; ++i)
		cells.push_back({chars[i], colours[i]});
	return cells;
}

// Runs the program with no input, or with one that cannot be read (open
// for writing only), and the given standard output and error.
void run(const char *program, HANDLE out, HANDLE err = nullptr, bool unreadable = false)
{
	SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
	const HANDLE in =
	    CreateFileA("NUL", unreadable ? GENERIC_WRITE : GENERIC_READ,
	                FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
	DWORD status = 0;
	if (!run_process(quoted(program), in, out, err == nullptr ? out : err, status))
		fail(std::string("cannot start ") + program);
	CloseHandle(in);
}

// A file for a program's output, gone once closed.
HANDLE output_file()
{
	char dir[MAX_PATH];
	GetTempPathA(sizeof dir, dir);
	const std::string name =
	    std::string(dir) + "console_cells-" + std::to_string(GetCurrentProcessId());
	return CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
	                   FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

// What the program writes into a file with no input, row by row: the rows
// its dialogue shows on a console.
std::vector<std::string> rows_written(const char *program)
{
	const HANDLE file = output_file();
	run(program, file);
	SetFilePointer(file, 0, nullptr, FILE_BEGIN);
	std::string text;
	char buf[4096];
	DWORD got = 0;
	while (ReadFile(file, buf, sizeof buf, &got, nullptr) != 0 && got > 0)
		text.append(buf, got);
	CloseHandle(file);
	return crlf_rows(text);
}

// The program's name: its file's, without the folder and ".exe".
std::string name_of(const std::string &program)
{
	std::string name = program.substr(program.find_last_of("/\\") + 1);
	if (name.size() > 4 && name.ends_with(".exe"))
		name.resize(name.size() - 4);
	return name;
}

// The window blank but for the dialogue's rows, from its second row on, in
// the console's colours; the cursor after the last of them.
void blanked(HANDLE console, const char *program, const std::vector<std::string> &rows,
             COORD cursor)
{
	const CONSOLE_SCREEN_BUFFER_INFO start = info_of(console);
	const SMALL_RECT window = start.srWindow;
	fill_with_old_text(console, COORD{7, 3});
	run(program, console);
	const std::vector<cell> cells = cells_of(console);
	const SHORT width = start.dwSize.X;
	int wrong = 0;
	for (SHORT y = 0; y < start.dwSize.Y; ++y) {
		for (SHORT x = 0; x < width; ++x) {
			const cell &got = cells[static_cast<std::size_t>(y * width + x)];
			const bool inside = x >= window.Left && x <= window.Right &&
			                    y >= window.Top && y <= window.Bottom;
			cell want{old_text, odd_colours};
			if (inside) {
				const auto row = static_cast<std::size_t>(y - window.Top);
				const auto column = static_cast<std::size_t>(x - window.Left);
				want = {' ', start.wAttributes};
				if (row < rows.size() && column < rows[row].size())
					want.c = rows[row][column];
			}
			if ((got.c != want.c || got.colours != want.colours) && wrong++ < 5)
				fail(std::string(program) + ": cell " + std::to_string(x) + "," +
				     std::to_string(y) + " holds '" + got.c + "' in colours " +
				     std::to_string(got.colours) + ", not '" + want.c + "' in " +
				     std::to_string(want.colours));
		}
	}
	const COORD at = info_of(console).dwCursorPosition;
	if (at.X != window.Left + cursor.X || at.Y != window.Top + cursor.Y)
		fail(std::string(program) + ": the cursor is at " + std::to_string(at.X) + "," +
		     std::to_string(at.Y));
}

// Output into a file: the console as it was, to the last cell and the cursor.
void untouched(HANDLE console, const char *program)
{
	fill_with_old_text(console, COORD{5, 5});
	const std::vector<cell> before = cells_of(console);
	const HANDLE file = output_file();
	run(program, file);
	CloseHandle(file);
	const std::vector<cell> after = cells_of(console);
	for (std::size_t i = 0; i < before.size(); ++i) {
		if (before[i].c != after[i].c || before[i].colours != after[i].colours) {
			fail(std::string(program) + ": output into a file changed cell " +
			     std::to_string(i));
			break;
		}
	}
	const COORD at = info_of(console).dwCursorPosition;
	if (at.X != 5 || at.Y != 5)
		fail(std::string(program) + ": output into a file moved the cursor");
}

// The window scrolled sideways within a wider buffer: blanking must stay
// within the window's columns.  The dialogue's line ends go to column 0,
// left of the window, so only what lies beside and below its rows is held:
// every cell right of the window keeps the old text, and the window's cells
// below the dialogue and on its first row are blank.
void blanked_sideways(HANDLE console, const char *program, std::size_t dialogue_rows)
{
	// The cursor inside the window, which a console scrolls to show it.
	const SMALL_RECT asked = info_of(console).srWindow;
	fill_with_old_text(console, COORD{static_cast<SHORT>(asked.Left + 7), 3});
	const CONSOLE_SCREEN_BUFFER_INFO start = info_of(console);
	const SMALL_RECT window = start.srWindow;
	run(program, console);
	const std::vector<cell> cells = cells_of(console);
	const SHORT width = start.dwSize.X;
	int wrong = 0;
	for (SHORT y = window.Top; y <= window.Bottom; ++y) {
		for (SHORT x = window.Left; x < width; ++x) {
			const bool right_of_window = x > window.Right;
			const auto row = static_cast<std::size_t>(y - window.Top);
			if (!right_of_window && row != 0 && row < dialogue_rows)
				continue;
			const cell want = right_of_window ? cell{old_text, odd_colours}
			                                  : cell{' ', start.wAttributes};
			const cell &got = cells[static_cast<std::size_t>(y * width + x)];
			if ((got.c != want.c || got.colours != want.colours) && wrong++ < 5)
				fail(std::string(program) + ", window scrolled sideways: cell " +
				     std::to_string(x) + "," + std::to_string(y) + " holds '" +
				     got.c + "' in colours " + std::to_string(got.colours) +
				     ", not '" + want.c + "' in " + std::to_string(want.colours));
		}
	}
}

// The text of the cells from `at` on, as long as `text` is.
std::string text_at(HANDLE console, COORD at, std::size_t length)
{
	const std::vector<cell> cells = cells_of(console);
	const auto from = static_cast<std::size_t>(at.Y * info_of(console).dwSize.X + at.X);
	std::string text;
	for (std::size_t i = from; i < from + length && i < cells.size(); ++i)
		text += cells[i].c;
	return text;
}

void expect_text(HANDLE console, const std::string &what, COORD at, const std::string &text)
{
	const std::string got = text_at(console, at, text.size());
	if (got != text)
		fail(what + ": at " + std::to_string(at.X) + "," + std::to_string(at.Y) +
		     " stands \"" + got + "\", not \"" + text + "\"");
}

// A failed read with output and error on the console: the report stands on
// the row below the first prompt, from its start.
void report_on_a_line_of_its_own(HANDLE console, const char *program, const std::string &name,
                                 const std::string &prompt)
{
	const SMALL_RECT window = info_of(console).srWindow;
	fill_with_old_text(console, COORD{7, 3});
	run(program, console, console, true);
	const std::string what = name + ", input unreadable, on the console";
	expect_text(console, what, COORD{window.Left, static_cast<SHORT>(window.Top + 1)}, prompt);
	expect_text(console, what, COORD{window.Left, static_cast<SHORT>(window.Top + 2)},
	            name + ": read error: ");
}

// A failed read with the output in a file: the report stands where the
// console's cursor was, with no line end before it.
void report_where_the_cursor_stands(HANDLE console, const char *program, const std::string &name)
{
	fill_with_old_text(console, COORD{5, 5});
	const HANDLE file = output_file();
	run(program, file, console, true);
	CloseHandle(file);
	expect_text(console, name + ", input unreadable, output in a file", COORD{5, 5},
	            name + ": read error: ");
}

} // namespace

int main(int argc, char **argv)
{
	if (argc < 2) {
		std::printf("usage: console_cells PROGRAM...\n");
		return 2;
	}
	const HANDLE console =
	    CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
	                nullptr, OPEN_EXISTING, 0, nullptr);
	if (console == INVALID_HANDLE_VALUE) {
		std::printf("FAIL: no console to test in\n");
		return 1;
	}
	// A window smaller than its buffer, and not at its top, shows that only
	// the window is blanked; where the console cannot shrink it, window and
	// buffer are one.  Its left edge stays at the buffer's, as a console's
	// window does unless scrolled sideways: a line end goes to column 0.
	const CONSOLE_SCREEN_BUFFER_INFO start = info_of(console);
	const SMALL_RECT smaller{0, 1, static_cast<SHORT>(start.dwSize.X - 3), 20};
	if (SetConsoleWindowInfo(console, TRUE, &smaller) == 0)
		std::printf("note: this console cannot make its window smaller than its buffer\n");
	const CONSOLE_SCREEN_BUFFER_INFO now = info_of(console);
	std::printf("buffer %dx%d, window %d,%d to %d,%d, colours %d\n", now.dwSize.X, now.dwSize.Y,
	            now.srWindow.Left, now.srWindow.Top, now.srWindow.Right, now.srWindow.Bottom,
	            now.wAttributes);

	for (int i = 1; i < argc; ++i) {
		const std::vector<std::string> rows = rows_written(argv[i]);
		blanked(console, argv[i], rows,
		        COORD{static_cast<SHORT>(rows.back().size()),
		              static_cast<SHORT>(rows.size() - 1)});
		untouched(console, argv[i]);
		report_on_a_line_of_its_own(console, argv[i], name_of(argv[i]), rows.at(1));
		report_where_the_cursor_stands(console, argv[i], name_of(argv[i]));
	}

	const SHORT wider = static_cast<SHORT>(now.dwSize.X + 40);
	const SMALL_RECT sideways{10, 1, static_cast<SHORT>(10 + now.srWindow.Right), 20};
	if (SetConsoleScreenBufferSize(console, COORD{wider, now.dwSize.Y}) != 0 &&
	    SetConsoleWindowInfo(console, TRUE, &sideways) != 0) {
		const SMALL_RECT window = info_of(console).srWindow;
		std::printf("window scrolled sideways: %d,%d to %d,%d of a buffer %d wide\n",
		            window.Left, window.Top, window.Right, window.Bottom, wider);
		for (int i = 1; i < argc; ++i) {
			// The rows up to the last that holds text.
			std::vector<std::string> rows = rows_written(argv[i]);
			while (!rows.empty() && rows.back().empty())
				rows.pop_back();
			SetConsoleWindowInfo(console, TRUE, &sideways);
			blanked_sideways(console, argv[i], rows.size());
		}
	} else {
		std::printf("note: this console cannot scroll its window sideways: not tested\n");
	}
	if (failures == 0)
		std::printf("every cell as it should be\n");
	return failures == 0 ? 0 : 1;
}
