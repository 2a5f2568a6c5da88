// SPDX-License-Identifier: ISC
#include "console/platform.h"

#include <algorithm>
#include <climits>
#include <io.h>
#include <windows.h>

namespace console::platform {

// The C library's text mode is left as it stands: a line end goes out as
// CR LF, and a CR LF that comes in arrives as one line end.
long read_some(int fd, unsigned char *bytes, std::size_t len)
{
	return _read(fd, bytes, static_cast<unsigned>(std::min<std::size_t>(len, INT_MAX)));
}

long write_some(int fd, const char *bytes, std::size_t len)
{
	return _write(fd, bytes, static_cast<unsigned>(std::min<std::size_t>(len, INT_MAX)));
}

// Every cell of the visible window goes blank in the console's current
// attributes and the cursor goes to its top-left corner, through the console
// itself: nothing passes through the output stream.  Output that is not a
// console gets nothing.
namespace {

HANDLE handle_of(int fd)
{
	// NOLINTNEXTLINE(performance-no-int-to-ptr): the C library hands handles over as integers
	return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

} // namespace

const char *clear_screen(int fd)
{
	const HANDLE console = handle_of(fd);
	CONSOLE_SCREEN_BUFFER_INFO info{};
	if (console == INVALID_HANDLE_VALUE || GetConsoleScreenBufferInfo(console, &info) == 0)
		return "";
	const SMALL_RECT window = info.srWindow;
	const auto width = static_cast<DWORD>(window.Right - window.Left + 1);
	for (SHORT row = window.Top; row <= window.Bottom; ++row) {
		const COORD start{window.Left, row};
		DWORD done = 0;
		FillConsoleOutputCharacterA(console, ' ', width, start, &done);
		FillConsoleOutputAttribute(console, info.wAttributes, width, start, &done);
	}
	SetConsoleCursorPosition(console, COORD{window.Left, window.Top});
	return "";
}

// A process has one console at most: two descriptors that both write to a
// console screen show on the same one.
bool same_terminal(int fd, int other)
{
	CONSOLE_SCREEN_BUFFER_INFO info{};
	return GetConsoleScreenBufferInfo(handle_of(fd), &info) != 0 &&
	       GetConsoleScreenBufferInfo(handle_of(other), &info) != 0;
}

} // namespace console::platform
