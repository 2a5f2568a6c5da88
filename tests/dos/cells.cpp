// SPDX-License-Identifier: ISC
//
// A DOS program of the tests, for what the screen shows.  CELLS FILL fills
// every cell of the visible text screen with old text in colours of its own,
// the blinking bit set, and puts the cursor on a cell of other colours again
// (old_screen.h); CELLS TALL does so after making the screen 50 rows high
// (the 8x8 font of a VGA); CELLS PAGE does so on page 0, then shows page 1
// and fills it with its own.  CELLS SAVE writes the screen's columns and rows
// (a byte each), the cursor's column and row, and then every cell, its
// character and its colours, to standard output, of the page shown; CELLS
// ZERO the same of page 0.  The screen's size, the page shown and each
// page's cursor come from the BIOS data area; the cells are read from the
// text screen's memory at B800h.
#include "console/dos/bios.h"
#include "console/dos/int21.h"
#include "old_screen.h"

#include <cstddef>
#include <cstdint>

namespace {

using bios::far_word;

void video(std::uint16_t ax, std::uint16_t bx, std::uint16_t cx, std::uint16_t dx)
{
	(void)bios::video({ax, bx, cx, dx});
}

void write_out(const unsigned char *bytes, std::uint16_t len)
{
	(void)int21::call({0x4000, 1, len, int21::address(bytes), false});
}

// Every cell of the page in the colours given, and the cursor's own.
void fill(std::uint16_t page, std::uint16_t cells, char text, std::uint8_t colours, int row,
          int column, std::uint8_t cursor_colours)
{
	const auto on_page = static_cast<std::uint16_t>(page << 8);
	const auto letter = static_cast<std::uint16_t>(0x0900 | static_cast<unsigned char>(text));
	video(0x0200, on_page, 0, 0);
	video(letter, on_page | colours, cells, 0);
	video(0x0200, on_page, 0, static_cast<std::uint16_t>(row << 8 | column));
	video(letter, on_page | cursor_colours, 1, 0);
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
	const std::uint16_t shown = far_word(0x40, 0x62) & 0xff;
	const auto all = static_cast<std::uint16_t>(columns * rows);
	if (*tail == 'F' || *tail == 'T' || *tail == 'P') {
		fill(shown, all, old_text, old_colours, old_cursor_row, old_cursor_column,
		     old_cursor_colours);
		if (*tail == 'P') {
			video(0x0500 | other_page, 0, 0, 0);
			fill(other_page, all, other_page_text, other_page_colours,
			     other_page_cursor_row, other_page_cursor_column,
			     other_page_cursor_colours);
		}
		return 0;
	}
	const std::uint16_t page = *tail == 'Z' ? 0 : shown;
	const std::uint16_t cursor = far_word(0x40, static_cast<std::uint16_t>(0x50 + 2 * page));
	// Each page's cells start a page's length (at 0040:004C) after the last.
	const auto start = static_cast<std::uint16_t>(page * far_word(0x40, 0x4c));
	std::size_t len = 0;
	cells[len++] = static_cast<unsigned char>(columns);
	cells[len++] = static_cast<unsigned char>(rows);
	cells[len++] = static_cast<unsigned char>(cursor & 0xff);
	cells[len++] = static_cast<unsigned char>(cursor >> 8);
	for (std::uint16_t i = 0; i < all && len + 2 <= sizeof cells; ++i) {
		const std::uint16_t cell =
		    far_word(0xb800, static_cast<std::uint16_t>(start + 2 * i));
		cells[len++] = static_cast<unsigned char>(cell & 0xff);
		cells[len++] = static_cast<unsigned char>(cell >> 8);
	}
	write_out(cells, static_cast<std::uint16_t>(len));
	return 0;
}
