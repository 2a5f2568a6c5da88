// SPDX-License-Identifier: ISC
#include "console/platform.h"

#include <algorithm>
#include <climits>
#include <io.h>
#include <iterator>
#include <windows.h>

namespace console::platform {

namespace {

// Where in its file each descriptor's last read began, for give_back, as
// POSIX keeps an offset for each.  Not known where the descriptor is no file
// (a console or a pipe), nothing was read yet, or its number is beyond the
// table: those are left as they are.
struct read_start {
	bool known;
	long long offset;
};
read_start read_starts[64];

read_start *read_start_of(int fd)
{
	return fd >= 0 && fd < static_cast<int>(std::size(read_starts)) ? &read_starts[fd]
	                                                                : nullptr;
}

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
	if (read_start *start = read_start_of(fd)) {
		start->offset = _lseeki64(fd, 0, SEEK_CUR);
		start->known = start->offset >= 0;
	}
	return _read(fd, bytes, at_most_int(len));
}

long write_some(int fd, const char *bytes, std::size_t len)
{
	return _write(fd, bytes, at_most_int(len));
}

// Text mode drops the CR of each CR LF, so the bytes that were used do not
// tell how far into the file they reach: the last read is made again, from
// where it began, up to the bytes used, which leaves the file just past them.
// A file cut shorter since ends that read early.
void give_back(int fd, unsigned char *bytes, std::size_t used, std::size_t /*unused*/)
{
	const read_start *start = read_start_of(fd);
	if (start == nullptr || !start->known || _lseeki64(fd, start->offset, SEEK_SET) < 0)
		return;
	for (std::size_t done = 0; done < used;) {
		const int n = _read(fd, bytes + done, at_most_int(used - done));
		if (n <= 0)
			return;
		done += static_cast<std::size_t>(n);
	}
}

namespace {

HANDLE handle_of(int fd)
{
	// NOLINTNEXTLINE(performance-no-int-to-ptr): the C library hands handles over as integers
	return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

} // namespace

// Every cell of the visible window goes blank in the console's current
// attributes and the cursor goes to its top-left corner, through the console
// itself: nothing passes through the output stream.  Output that is not a
// console gets nothing.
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
