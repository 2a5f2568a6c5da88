// SPDX-License-Identifier: ISC
//
// What CELLS.COM leaves on the screen before a program runs, for itself to
// write and the tests to expect: on the page shown, every cell old text in
// colours of its own, blinking, and the cursor on a cell of other colours
// again; and, where another page is shown, that page's own.
#ifndef OLD_SCREEN_H
#define OLD_SCREEN_H

constexpr char old_text = 'X';
constexpr unsigned char old_colours = 0x9e;        // yellow on blue, blinking
constexpr unsigned char old_cursor_colours = 0x9f; // white on blue, of the cell under the cursor
constexpr int old_cursor_column = 7;
constexpr int old_cursor_row = 3;

// Page 1, shown over page 0 as it is above.
constexpr int other_page = 1;
constexpr char other_page_text = 'Y';
constexpr unsigned char other_page_colours = 0xa4;        // red on green, blinking
constexpr unsigned char other_page_cursor_colours = 0xa5; // magenta on green
constexpr int other_page_cursor_column = 11;
constexpr int other_page_cursor_row = 5;

#endif
