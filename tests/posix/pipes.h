// SPDX-License-Identifier: ISC
//
// Pipes as POSIX's tests set them up: for the platform's own test and for
// the runner of a built program alike.
#ifndef POSIX_PIPES_H
#define POSIX_PIPES_H

#include <cstddef>
#include <fcntl.h>
#include <unistd.h>

inline void set_nonblocking(int fd)
{
	fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Fills a non-blocking pipe to the brim, with zeros, and says how much it
// took.
inline std::size_t fill_pipe(int fd)
{
	std::size_t filled = 0;
	const char bytes[4096] = {};
	for (ssize_t n; (n = write(fd, bytes, sizeof bytes)) > 0;)
		filled += static_cast<std::size_t>(n);
	return filled;
}

#endif
