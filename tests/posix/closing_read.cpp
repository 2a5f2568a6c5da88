// SPDX-License-Identifier: ISC
//
// Loaded into a program under test with LD_PRELOAD: its first read of
// standard input closes standard input and says that it would block, as
// when another thread or a signal handler closes the descriptor after a read
// said EAGAIN.  With CLOSING_READ_REOPEN naming a file, once poll has said
// that standard input is not open, that file is opened and takes its
// number: a program that went on to read would read the file's replies.
// With CLOSING_READ_POLL_FAILS set instead, standard input stays open, and
// the wait for it that follows fails for want of memory (ENOMEM), as poll
// may: a program that went on to read would read its replies after all.
//
// No system header that the C library fortifies is included: those define
// read and poll themselves.  The values below are Linux's on every
// architecture.
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/types.h>

namespace {

struct poll_entry { // struct pollfd
	int fd;
	// cppcheck-suppress unusedStructMember ; what the program polls for
	short events;
	short revents;
};
constexpr short not_open = 0x20; // POLLNVAL
constexpr int read_only = 0;     // O_RDONLY
constexpr int no_memory = 12;    // ENOMEM

bool closed = false;

template <typename Function>
Function next(const char *name)
{
	return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int close(int fd);
int open(const char *path, int flags, ...);

ssize_t read(int fd, void *bytes, std::size_t len)
{
	static const auto real = next<ssize_t (*)(int, void *, std::size_t)>("read");
	if (fd == 0 && !closed) {
		closed = true;
		if (std::getenv("CLOSING_READ_POLL_FAILS") == nullptr)
			close(0);
		errno = EAGAIN;
		return -1;
	}
	return real(fd, bytes, len);
}

// The C library's own names.
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
ssize_t __read_chk(int fd, void *bytes, std::size_t len, std::size_t /*room*/)
{
	return read(fd, bytes, len);
}

int poll(poll_entry *entries, unsigned long count, int timeout)
{
	static const auto real = next<int (*)(poll_entry *, unsigned long, int)>("poll");
	if (std::getenv("CLOSING_READ_POLL_FAILS") != nullptr && count > 0 && entries[0].fd == 0) {
		errno = no_memory;
		return -1;
	}
	const int ready = real(entries, count, timeout);
	const char *reopen = std::getenv("CLOSING_READ_REOPEN");
	if (ready > 0 && reopen != nullptr && count > 0 && entries[0].fd == 0 &&
	    (entries[0].revents & not_open) != 0)
		(void)open(reopen, read_only);
	return ready;
}

// The C library's own names.
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
int __poll_chk(poll_entry *entries, unsigned long count, int timeout, std::size_t /*room*/)
{
	return poll(entries, count, timeout);
}

} // extern "C"
