// SPDX-License-Identifier: ISC
#include "files.h"

#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

int open_file(const std::string &path)
{
	return _open(path.c_str(), _O_RDWR);
}

long long offset_of(int fd)
{
	return _lseeki64(fd, 0, SEEK_CUR);
}

bool cut(int fd, int size)
{
	return _chsize_s(fd, size) == 0;
}

void close_file(int fd)
{
	_close(fd);
}

int process_id()
{
	return _getpid();
}
