#include "console/console_dialogue.h"
#include "console/platform.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace console {

long platform::read_some(int fd, unsigned char *bytes, std::size_t len)
{
	return read(fd, bytes, len);
}

long platform::write_some(int fd, const char *bytes, std::size_t len)
{
	return write(fd, bytes, len);
}

// Home the cursor, then erase the whole display: every cell goes blank in the
// current colours.  The scrollback is left alone (no ESC[3J).  Terminals of
// type "dumb", and output to files and pipes, get nothing.
void clear_screen(dialogue &con)
{
	static constexpr char home_and_erase[] = "\033[H\033[2J";
	if (con.out_fd < 0 || isatty(con.out_fd) != 1)
		return;
	const char *term = std::getenv("TERM");
	if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0)
		return;
	write_bytes(con, home_and_erase, sizeof home_and_erase - 1);
}

} // namespace console
