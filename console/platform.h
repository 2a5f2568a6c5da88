// SPDX-License-Identifier: ISC
//
// What the console dialogue needs from the system it runs on: reading and
// writing bytes through file descriptors, blanking the screen, and telling
// whether two descriptors lead to the same terminal.  Each platform has a
// folder of its own, console/NAME/, that implements these; the tests bring
// their own, which works in memory.  This header knows nothing of the
// dialogue.
#ifndef CONSOLE_PLATFORM_H
#define CONSOLE_PLATFORM_H

// The platform's sizes: how many bytes one read of the input asks for
// (read_ahead), and how many the output holds before they are written
// (output_room), as the system's memory affords.
#include "platform_sizes.h"

#include <cstddef>

namespace console::platform {

constexpr int standard_input = 0;
constexpr int standard_output = 1;
constexpr int standard_error = 2;

// As read(2) and write(2): the number of bytes moved, 0 at the end of
// input, or -1 with errno set.  Neither ever fails with EINTR or EAGAIN: a
// call that a signal interrupts is made again, and a descriptor that would
// block is waited on until it is ready.  Every other error is returned as it
// is, EBADF for a descriptor that is not open among them.
long read_some(int fd, unsigned char *bytes, std::size_t len);
long write_some(int fd, const char *bytes, std::size_t len);

// Leaves the input that was read ahead for whoever reads fd next: of what
// the last read_some on fd put at `bytes`, the first `used` bytes were used
// and the `unused` after them were not.  Where fd can be repositioned (a
// file), its offset goes back to just past the last byte used; pipes and
// terminals, which cannot take bytes back, are left as they are.  Each
// descriptor is given back on its own, whatever was read through others
// since, and give_back returns also where the file has been cut shorter in
// the meantime.  The bytes may be overwritten.
void give_back(int fd, unsigned char *bytes, std::size_t used, std::size_t unused);

// Blanks the visible screen behind fd and sends the cursor home, when fd is
// a console that can take it.  A console that is blanked by what is written
// to it gets nothing yet: the bytes to write are returned, for the caller to
// send through its one output path.  Returns "" when there is nothing to
// write, and for files and pipes, which are never blanked.
const char *clear_screen(int fd);

// Whether both descriptors are one and the same terminal, so that what is
// written to either shows on one screen.
bool same_terminal(int fd, int other);

} // namespace console::platform

#endif
