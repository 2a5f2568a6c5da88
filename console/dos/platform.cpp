// SPDX-License-Identifier: ISC
//
// DOS, real mode, 386 or later: bytes move through DOS's handles (INT 21h),
// the screen is blanked through the video BIOS (INT 10h).  DOS's own text
// conventions are kept, as its C libraries keep them: a line end goes out as
// CR LF, and a Ctrl-Z in the input ends it.  An error is DOS's own code,
// which strerror words (dos/runtime.cpp).
#include "console/platform.h"
#include "console/dos/bios.h"
#include "console/dos/int21.h"

#include <cerrno>
#include <cstdint>

namespace console::platform {

namespace {

using int21::address;
using int21::registers;

std::uint16_t handle(int fd)
{
	return static_cast<std::uint16_t>(fd);
}

constexpr std::uint16_t most_a_call = 0xfff0; // bytes that one call moves at most
constexpr int disk_full = 39;                 // DOS's code for a disk without room
constexpr unsigned char end_of_text = 0x1a;   // Ctrl-Z

// What IOCTL (function 4400h) says of a handle: a character device (bit 7),
// the console's input (bit 0) or output (bit 1).
constexpr std::uint16_t device = 0x80;
constexpr std::uint16_t console_output = 0x02;

std::uint16_t device_information(int fd)
{
	const registers r = int21::call({0x4400, handle(fd), 0, 0, false});
	return r.failed ? 0 : r.dx;
}

bool is_console(int fd)
{
	const std::uint16_t info = device_information(fd);
	return (info & device) != 0 && (info & console_output) != 0;
}

// The handles whose input a Ctrl-Z has ended for good: devices, the console
// among them, which cannot be moved back to it, so that it is not read
// again.  One for each of DOS's handles, which are bytes.
bool ended[256];

// Moves the handle's file pointer by `by` bytes from where it stands.
void move_by(int fd, std::int32_t by)
{
	const auto bits = static_cast<std::uint32_t>(by);
	(void)int21::call({0x4201, handle(fd), static_cast<std::uint16_t>(bits >> 16),
	                   static_cast<std::uint16_t>(bits), false});
}

// The BIOS data area, at 0040:0000: the screen's columns, its rows less one
// (0 on adapters that keep no count: 25 rows), the page shown.
std::uint16_t bios_word(std::uint16_t offset)
{
	return bios::far_word(0x40, offset);
}

// One call of the video BIOS: AX back.
std::uint16_t video(std::uint16_t ax, std::uint16_t bx, std::uint16_t cx, std::uint16_t dx)
{
	return bios::video({ax, bx, cx, dx}).ax;
}

} // namespace

long read_some(int fd, unsigned char *bytes, std::size_t len)
{
	const std::uint16_t h = handle(fd);
	if (h < sizeof ended && ended[h])
		return 0;
	const auto asked = static_cast<std::uint16_t>(len < most_a_call ? len : most_a_call);
	const registers r = int21::call({0x3f00, h, asked, address(bytes), false});
	if (r.failed) {
		errno = r.ax;
		return -1;
	}
	// A Ctrl-Z ends the text wherever it stands: what stands after it is no
	// reply.  A file is left at the Ctrl-Z, which ends the input for whoever
	// reads it next; a device is marked, so that every later read here is
	// the end, as after a Ctrl-Z at the start of a line.
	for (std::uint16_t i = 0; i < r.ax; ++i) {
		if (bytes[i] == end_of_text) {
			if ((device_information(fd) & device) == 0)
				move_by(fd, -static_cast<std::int32_t>(r.ax - i));
			else if (h < sizeof ended)
				ended[h] = true;
			return i;
		}
	}
	return r.ax;
}

// Each line end goes out as CR LF.  A disk that takes fewer bytes than it
// is given is full: DOS says no more than that.
long write_some(int fd, const char *bytes, std::size_t len)
{
	char out[256];
	std::size_t used = 0;
	std::size_t size = 0;
	while (used < len && size + 2 <= sizeof out) {
		if (bytes[used] == '\n')
			out[size++] = '\r';
		out[size++] = bytes[used++];
	}
	const registers r = int21::call(
	    {0x4000, handle(fd), static_cast<std::uint16_t>(size), address(out), false});
	if (r.failed) {
		errno = r.ax;
		return -1;
	}
	if (r.ax < size) {
		errno = disk_full;
		return -1;
	}
	return static_cast<long>(used);
}

// The bytes read are the bytes in the file, CRs and all: moving back over
// those not used is all it takes.  A device cannot take them back.
void give_back(int fd, unsigned char * /*bytes*/, std::size_t /*used*/, std::size_t unused)
{
	if ((device_information(fd) & device) == 0)
		move_by(fd, -static_cast<std::int32_t>(unused));
}

// The whole visible screen, as the BIOS data area gives its size, goes blank
// in the colours of the cell under the cursor, without blinking, and the
// cursor goes home; only when the output is the console.
const char *clear_screen(int fd)
{
	if (!is_console(fd))
		return "";
	const std::uint16_t columns = bios_word(0x4a);
	const std::uint16_t last_row = bios_word(0x84) & 0xff;
	const std::uint16_t page = static_cast<std::uint16_t>((bios_word(0x62) & 0xff) << 8);
	const std::uint16_t colours = video(0x0800, page, 0, 0) >> 8 & 0x7f;
	const std::uint16_t bottom_right = static_cast<std::uint16_t>(
	    (last_row == 0 ? 24 : last_row) << 8 | ((columns - 1) & 0xff));
	(void)video(0x0600, static_cast<std::uint16_t>(colours << 8), 0, bottom_right);
	(void)video(0x0200, page, 0, 0);
	return "";
}

// DOS has one console: two handles that both write to it show on one screen.
bool same_terminal(int fd, int other)
{
	return is_console(fd) && is_console(other);
}

} // namespace console::platform
