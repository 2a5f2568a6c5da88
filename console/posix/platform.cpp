// SPDX-License-Identifier: ISC
#include "console/platform.h"
#include "console/posix/environment.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace console::platform {

namespace {

// A descriptor in non-blocking mode (left so by another program, or set by
// the writer of a pipe) is waited on until it is ready, as a blocking one
// would be; its mode is shared with other processes, so it stays as it is.
// False when the wait itself fails, with errno set.
bool wait_until_ready(int fd, short events, bool &failed_before)
{
	pollfd p{fd, events, 0};
	while (poll(&p, 1, -1) < 0)
		if (errno != EINTR)
			return false;
	if ((p.revents & POLLNVAL) != 0) {
		errno = EBADF;
		return false;
	}
	// A failed descriptor is tried once more, for the call to say why; if
	// it would still block, there is no reason to be had but this.
	if ((p.revents & POLLERR) != 0) {
		if (failed_before) {
			errno = EIO;
			return false;
		}
		failed_before = true;
	}
	return true;
}

// EWOULDBLOCK is EAGAIN on most systems, a number of its own on a few.
bool would_block(int error)
{
#if EWOULDBLOCK != EAGAIN
	if (error == EWOULDBLOCK)
		return true;
#endif
	return error == EAGAIN;
}

// The call, again after each interruption and each time the descriptor is
// ready, until it neither is interrupted nor reports that it would block.
template <typename Call>
long once_ready(int fd, short events, Call call)
{
	bool failed_before = false;
	for (;;) {
		const ssize_t n = call();
		if (n >= 0)
			return n;
		if (errno == EINTR)
			continue;
		if (!would_block(errno))
			return -1;
		if (!wait_until_ready(fd, events, failed_before))
			return -1;
	}
}

} // namespace

long read_some(int fd, unsigned char *bytes, std::size_t len)
{
	return once_ready(fd, POLLIN, [=] { return read(fd, bytes, len); });
}

long write_some(int fd, const char *bytes, std::size_t len)
{
	return once_ready(fd, POLLOUT, [=] { return write(fd, bytes, len); });
}

// The bytes are still in the file: moving back over them is all it takes.
// A pipe or a terminal refuses (ESPIPE), which leaves it as it is.
void give_back(int fd, unsigned char * /*bytes*/, std::size_t /*used*/, std::size_t unused)
{
	(void)lseek(fd, -static_cast<off_t>(unused), SEEK_CUR);
}

// Home the cursor, then erase the whole display: every cell goes blank in the
// current colours.  The scrollback is left alone (no ESC[3J).  Terminals of
// type "dumb", or of no type at all, and files and pipes get nothing.
const char *clear_screen(int fd)
{
	if (isatty(fd) != 1)
		return "";
	const char *term = environment_value("TERM");
	if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0)
		return "";
	return "\033[H\033[2J";
}

bool same_terminal(int fd, int other)
{
	struct stat a {};
	struct stat b {};
	return isatty(fd) == 1 && isatty(other) == 1 && fstat(fd, &a) == 0 &&
	       fstat(other, &b) == 0 && a.st_rdev == b.st_rdev;
}

} // namespace console::platform
