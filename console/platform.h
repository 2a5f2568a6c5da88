// SPDX-License-Identifier: ISC
//
// All that the console dialogue needs of its platform: moving bytes through
// file descriptors, and blanking the screen behind one.  One file a
// platform implements it; the tests bring one of their own that works in
// memory.  Nothing here knows of the dialogue.
#ifndef CONSOLE_PLATFORM_H
#define CONSOLE_PLATFORM_H

#include <cstddef>

namespace console::platform {

constexpr int standard_input = 0;
constexpr int standard_output = 1;
constexpr int standard_error = 2;

// As read(2) and write(2): the number of bytes moved, 0 at the end of
// input, or -1 with errno set.
long read_some(int fd, unsigned char *bytes, std::size_t len);
long write_some(int fd, const char *bytes, std::size_t len);

// Blanks the visible screen behind fd and sends the cursor home, when fd is
// a console that can take it.  A console that is blanked by what is written
// to it gets nothing yet: the bytes to write are returned, for the caller to
// send through its one output path.  Returns "" when there is nothing to
// write, and for files and pipes, which are never blanked.
const char *clear_screen(int fd);

} // namespace console::platform

#endif
