// SPDX-License-Identifier: ISC
//
// The POSIX platform's promises, held directly: a call that a signal
// interrupts is made again, one on a descriptor that would block waits for
// it, and one on a descriptor that is not open fails with EBADF.  The
// signal's handler is installed without SA_RESTART, so that the system
// calls themselves are interrupted, and it is sent only while the call is
// asleep in the kernel: no timing decides the outcome.
#include "console/platform.h"
#include "pipes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <pthread.h>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

std::atomic<int> signals_handled{0};

void count_signal(int /*signal*/)
{
	++signals_handled;
}

// SIGUSR1 counted, and system calls that it interrupts not restarted.
struct interrupting_handler {
	struct sigaction before {};
	interrupting_handler()
	{
		struct sigaction action {};
		action.sa_handler = count_signal;
		sigemptyset(&action.sa_mask);
		action.sa_flags = 0;
		sigaction(SIGUSR1, &action, &before);
	}
	~interrupting_handler()
	{
		sigaction(SIGUSR1, &before, nullptr);
	}
	interrupting_handler(const interrupting_handler &) = delete;
	interrupting_handler &operator=(const interrupting_handler &) = delete;
};

// Whether the thread is asleep in the kernel (state S in its stat line).
bool asleep(pid_t thread)
{
	std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
	std::string line;
	std::getline(stat, line);
	const std::size_t after_name = line.rfind(')');
	return after_name != std::string::npos && after_name + 2 < line.size() &&
	       line[after_name + 2] == 'S';
}

// While `call` runs on this thread, another interrupts it three times, each
// time once it is asleep, and then does `release`, which lets it finish.
long interrupted_three_times(const std::function<long()> &call,
                             const std::function<void()> &release)
{
	const interrupting_handler handler;
	signals_handled = 0;
	const pthread_t caller = pthread_self();
	const auto caller_id = static_cast<pid_t>(syscall(SYS_gettid));
	std::thread interrupter([&] {
		for (int sent = 1; sent <= 3; ++sent) {
			while (!asleep(caller_id))
				std::this_thread::yield();
			pthread_kill(caller, SIGUSR1);
			while (signals_handled < sent)
				std::this_thread::yield();
		}
		while (!asleep(caller_id))
			std::this_thread::yield();
		release();
	});
	const long result = call();
	const int error = errno;
	interrupter.join();
	errno = error;
	return result;
}

struct pipe_ends {
	int read = -1;
	int write = -1;
	pipe_ends()
	{
		int ends[2];
		if (pipe(ends) == 0) {
			read = ends[0];
			write = ends[1];
		}
	}
	~pipe_ends()
	{
		for (const int fd : {read, write})
			if (fd >= 0)
				close(fd);
	}
	pipe_ends(const pipe_ends &) = delete;
	pipe_ends &operator=(const pipe_ends &) = delete;
};

// Fills a pipe to the brim, and says how much it took; its flags stay.
std::size_t fill(int fd)
{
	const int flags = fcntl(fd, F_GETFL);
	set_nonblocking(fd);
	const std::size_t filled = fill_pipe(fd);
	fcntl(fd, F_SETFL, flags);
	return filled;
}

void drain(int fd, std::size_t len)
{
	char bytes[4096];
	for (std::size_t done = 0; done < len;) {
		const ssize_t n = read(fd, bytes, sizeof bytes);
		if (n <= 0)
			return;
		done += static_cast<std::size_t>(n);
	}
}

class Platform : public testing::TestWithParam<bool> {};

// GetParam(): the descriptor is in non-blocking mode, so that the call
// waits in poll rather than in the read or write itself.
TEST_P(Platform, ReadIsMadeAgainAfterEachInterruption)
{
	const pipe_ends p;
	if (GetParam())
		set_nonblocking(p.read);
	unsigned char bytes[16] = {};
	const long n = interrupted_three_times(
	    [&] { return console::platform::read_some(p.read, bytes, sizeof bytes); },
	    [&] { (void)!write(p.write, "313 5\n", 6); });
	EXPECT_EQ(n, 6) << "errno " << errno;
	EXPECT_EQ(std::string(reinterpret_cast<char *>(bytes), 6), "313 5\n");
	EXPECT_EQ(signals_handled, 3);
}

TEST_P(Platform, WriteIsMadeAgainAfterEachInterruption)
{
	const pipe_ends p;
	const std::size_t filled = fill(p.write);
	if (GetParam())
		set_nonblocking(p.write);
	const long n = interrupted_three_times(
	    [&] { return console::platform::write_some(p.write, "313 5\n", 6); },
	    [&] { drain(p.read, filled); });
	EXPECT_EQ(n, 6) << "errno " << errno;
	EXPECT_EQ(signals_handled, 3);
}

INSTANTIATE_TEST_SUITE_P(Interrupted, Platform, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &mode) {
	                         return std::string(mode.param ? "non_blocking" : "blocking");
                         });

TEST(Platform, DescriptorThatIsNotOpenFailsWithEbadf)
{
	const pipe_ends p;
	const int closed = dup(p.read);
	close(closed);
	unsigned char byte = 0;
	errno = 0;
	EXPECT_EQ(console::platform::read_some(closed, &byte, 1), -1);
	EXPECT_EQ(errno, EBADF);
	errno = 0;
	EXPECT_EQ(console::platform::write_some(closed, "x", 1), -1);
	EXPECT_EQ(errno, EBADF);
}

// A pipe cannot take back what was read ahead, and is left as it is (a
// file's give-back is give_back_test's, on every system).
TEST(Platform, GiveBackLeavesAPipeAsItIs)
{
	unsigned char bytes[64];
	const pipe_ends p;
	ASSERT_EQ(write(p.write, "12 34", 5), 5);
	ASSERT_EQ(console::platform::read_some(p.read, bytes, 2), 2);
	console::platform::give_back(p.read, bytes, 1, 1);
	EXPECT_EQ(console::platform::read_some(p.read, bytes, sizeof bytes), 3);
}

} // namespace
