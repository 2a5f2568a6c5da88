// SPDX-License-Identifier: ISC
#include "console/platform.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace console::platform {

long read_some(int fd, unsigned char *bytes, std::size_t len)
{
	return read(fd, bytes, len);
}

long write_some(int fd, const char *bytes, std::size_t len)
{
	return write(fd, bytes, len);
}

// Home the cursor, then erase the whole display: every cell goes blank in the
// current colours.  The scrollback is left alone (no ESC[3J).  Terminals of
// type "dumb", or of no type at all, and files and pipes get nothing.
const char *clear_screen(int fd)
{
	if (isatty(fd) != 1)
		return "";
	const char *term = std::getenv("TERM");
	if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0)
		return "";
	return "\033[H\033[2J";
}

} // namespace console::platform
