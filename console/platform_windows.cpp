// SPDX-License-Identifier: ISC
#include "console/platform.h"

#include <algorithm>
#include <climits>
#include <io.h>
#include <windows.h>

namespace console::platform {

namespace {

// Where in its file the last read began, for give_back; -1 where fd is no
// file (a console or a pipe) or nothing was read.
int last_read_fd = -1;
long long last_read_start = -1;

unsigned at_most_int(std::size_t len)
{
	return static_cast<unsigned>(std::min<std::size_t>(len, INT_MAX));
}

} // namespace

// The C library's text mode is left as it stands: a line end goes out as
// CR LF, and a CR LF that comes in arrives as one line end.  Nothing here
// is interrupted by signals, and nothing is in non-blocking mode.
long read_some(int fd, unsigned char *bytes, std::size_t len)
{
	last_read_fd = fd;
	last_read_start = _lseeki64(fd, 0, SEEK_CUR);
	return _read(fd, bytes, at_most_int(len));
}

long write_some(int fd, const char *bytes, std::size_t len)
{
	return _write(fd, bytes, at_most_int(len));
}

// Text mode drops the CR of each CR LF, so the bytes that were used do not
// tell how far into the file they reach: the last read is made again, from
// where it began, up to the bytes used, which leaves the file just past them.
void give_back(int fd, unsigned char *bytes, std::size_t used, std::size_t /*unused*/)
{
	if (fd != last_read_fd || last_read_start < 0 ||
	    _lseeki64(fd, last_read_start, SEEK_SET) < 0)
		return;
	for (std::size_t done = 0; done < used;) {
		const int n = _read(fd, bytes + done, at_most_int(used - done));
		if (n <= 0)
			return;
		done += static_cast<std::size_t>(n);
	}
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
