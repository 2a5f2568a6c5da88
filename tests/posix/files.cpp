// SPDX-License-Identifier: ISC
#include "files.h"

#include <fcntl.h>
#include <unistd.h>

int open_file(const std::string &path)
{
	return open(path.c_str(), O_RDWR);
}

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
