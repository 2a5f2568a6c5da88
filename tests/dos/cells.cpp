// SPDX-License-Identifier: ISC
//
// A DOS program of the tests, for what the screen shows.  CELLS FILL fills
// every cell of the visible text screen with X in colours of its own, the
// blinking bit set, and puts the cursor on row 3, column 7, on a cell of
// other colours again; CELLS TALL does so after making the screen 50 rows
// high (the 8x8 font of a VGA).  CELLS SAVE writes the screen's columns and
// rows (a byte each), the cursor's column and row, and then every cell, its
// character and its colours, to standard output.  The screen's size and the
// page shown come from the BIOS data area; the cells are read from the text
// screen's memory at B800h.
#include "console/dos/bios.h"
#include "console/dos/int21.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::uint8_t old_colours = 0x9e;    // yellow on blue, blinking
constexpr std::uint8_t cursor_colours = 0x9f; // white on blue, blinking, under the cursor

using bios::far_word;

void video(std::uint16_t ax, std::uint16_t bx, std::uint16_t cx, std::uint16_t dx)
{
	(void)bios::video({ax, bx, cx, dx});
}

void write_out(const unsigned char *bytes, std::uint16_t len)
{
	(void)int21::call({0x4000, 1, len, int21::address(bytes), false});
}

unsigned char cells[2 * 132 * 60];

} // namespace

int main()
{
	// The command line stands at 81h of the program's own segment.
	const auto *tail = reinterpret_cast<const unsigned char *>(0x81);
	while (*tail == ' ')
		++tail;
	if (*tail == 'T') {
		video(0x0003, 0, 0, 0);
		video(0x1112, 0, 0, 0);
	}
	const std::uint16_t columns = far_word(0x40, 0x4a);
	const std::uint16_t rows = static_cast<std::uint16_t>((far_word(0x40, 0x84) & 0xff) + 1);
	const std::uint16_t page = far_word(0x40, 0x62) & 0xff;
	if (*tail == 'F' || *tail == 'T') {
		video(0x0200, static_cast<std::uint16_t>(page << 8), 0, 0);
		video(0x0900 | 'X', static_cast<std::uint16_t>(page << 8 | old_colours),
		      static_cast<std::uint16_t>(columns * rows), 0);
		video(0x0200, static_cast<std::uint16_t>(page << 8), 0, 3 << 8 | 7);
		video(0x0900 | 'X', static_cast<std::uint16_t>(page << 8 | cursor_colours), 1, 0);
		return 0;
	}
	const std::uint16_t cursor = far_word(0x40, static_cast<std::uint16_t>(0x50 + 2 * page));
	const std::uint16_t start = far_word(0x40, 0x4e);
	std::size_t len = 0;
	cells[len++] = static_cast<unsigned char>(columns);
	cells[len++] = static_cast<unsigned char>(rows);
	cells[len++] = static_cast<unsigned char>(cursor & 0xff);
	cells[len++] = static_cast<unsigned char>(cursor >> 8);
	for (std::uint16_t i = 0; i < columns * rows && len + 2 <= sizeof cells; ++i) {
		const std::uint16_t cell =
		    far_word(0xb800, static_cast<std::uint16_t>(start + 2 * i));
		cells[len++] = static_cast<unsigned char>(cell & 0xff);
		cells[len++] = static_cast<unsigned char>(cell >> 8);
	}
	write_out(cells, static_cast<std::uint16_t>(len));
	return 0;
}
