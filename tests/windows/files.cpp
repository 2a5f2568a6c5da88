// SPDX-License-Identifier: ISC
#include "files.h"

#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

// Wraps the C runtime's descriptor calls, so callers pass plain ints and strings.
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

std::string read_all(int fd)
{
	std::string text;
	char buf[4096];
	// Reading starts at the descriptor's current offset; 0 at the end and -1 on error both stop
	// it, keeping what came before.
	for (int n; (n = _read(fd, buf, sizeof buf)) > 0;)
		text.append(buf, static_cast<std::size_t>(n));
	return text;
}

// In binary mode: the bytes as they stand in the file.
std::string contents_of(const std::string &path)
{
	const int fd = _open(path.c_str(), _O_RDONLY | _O_BINARY);
	// A file that cannot be opened looks the same as an empty one.
	if (fd < 0)
		return "";
	std::string text = read_all(fd);
	_close(fd);
	return text;
}
