// SPDX-License-Identifier: ISC
#include "files.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// Thin wrappers over POSIX descriptor calls, with failures left to the caller as -1 or false, and
// two readers that gather text.
int open_file(const std::string &path)
{
	return open(path.c_str(), O_RDWR);
}

// A seek by 0 moves nothing; -1 for a pipe.
long long offset_of(int fd)
{
	return lseek(fd, 0, SEEK_CUR);
}

// off_t is 32 bits on 32-bit systems: an int converts to it on every one.
bool cut(int fd, int size)
{
	return ftruncate(fd, static_cast<off_t>(size)) == 0;
}

void close_file(int fd)
{
	close(fd);
}

int process_id()
{
	return getpid();
}

// Starts at the current offset; any error but EINTR ends it like end of file, keeping what came
// before.
std::string read_all(int fd)
{
	std::string text;
	char buf[4096];
	for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR);)
		if (n > 0)
			text.append(buf, static_cast<std::size_t>(n));
	return text;
}

std::string contents_of(const std::string &path)
{
	const int fd = open(path.c_str(), O_RDONLY);
	// An unopenable file reads as an empty one.
	if (fd < 0)
		return "";
	std::string text = read_all(fd);
	close(fd);
	return text;
}
