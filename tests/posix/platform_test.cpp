// SPDX-License-Identifier: ISC
//
// The POSIX platform's promises, held directly: a call that a signal
// interrupts is made again, one on a descriptor that would block waits for
// it, and one on a descriptor that is not open fails with EBADF.  The
// signal's handler is installed without SA_RESTART, so that the system
// calls themselves are interrupted, and it is sent only while the call is
// asleep in the kernel: no timing decides the outcome.  What a read meets
// on descriptors that misbehave (ready when polled and empty when read,
// polled as failed, of a process gone) is read in a child of its own,
// whose system calls the test may follow (ptrace), under a limit of
// processor time: a read that retried for ever would spin.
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
#include <linux/net_tstamp.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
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

// What read_some gave in the child: its bytes, or the errno of its failure,
// or why the case cannot be had here.
struct child_read {
	std::string bytes;
	int error = 0;
	std::string skipped;
};

child_read not_had(const char *why)
{
	child_read r;
	r.skipped = why;
	return r;
}

constexpr int spin_limit_s = 5;
constexpr int cannot_be_traced = 126;

// Starts a child that reads fd once with read_some and reports it through
// `report`; `traced`, it first stops for the test to follow it.
pid_t start_reader(int fd, int report, bool traced)
{
	const pid_t pid = fork();
	if (pid != 0)
		return pid;
	const rlimit limit{spin_limit_s, spin_limit_s};
	if (setrlimit(RLIMIT_CPU, &limit) != 0)
		_exit(127);
	if (traced) {
		if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
			_exit(cannot_be_traced);
		(void)raise(SIGSTOP);
	}
	unsigned char bytes[64];
	const long n = console::platform::read_some(fd, bytes, sizeof bytes);
	if (n < 0)
		_exit(errno);
	(void)!write(report, bytes, static_cast<std::size_t>(n));
	_exit(0);
}

// What the reader reported, once it ended with `status`.
child_read ended(int status, int report)
{
	child_read r;
	if (WIFSIGNALED(status)) {
		ADD_FAILURE() << "the reader was killed by signal " << WTERMSIG(status)
		              << ": it spun past its limit of processor time";
		return r;
	}
	if (WEXITSTATUS(status) == cannot_be_traced)
		return not_had("the reader's system calls cannot be followed here (ptrace)");
	r.error = WEXITSTATUS(status);
	char bytes[64];
	set_nonblocking(report);
	for (ssize_t n; (n = read(report, bytes, sizeof bytes)) > 0;)
		r.bytes.append(bytes, static_cast<std::size_t>(n));
	return r;
}

child_read collected(pid_t pid, int report)
{
	int status = 0;
	waitpid(pid, &status, 0);
	return ended(status, report);
}

child_read read_in_a_child(int fd)
{
	const pipe_ends report;
	return collected(start_reader(fd, report.write, false), report.read);
}

bool is_poll(unsigned long long call)
{
#ifdef SYS_poll
	if (call == SYS_poll)
		return true;
#endif
	return call == SYS_ppoll;
}

// A non-blocking pipe that another reader empties: at each of the child's
// waits for it a blank goes in, so that the wait ends at once, and at the
// read that follows, the test takes the blank first, `times` times over;
// then the text goes in.
child_read read_stolen_from(int times, const std::string &text)
{
	const pipe_ends in;
	const pipe_ends report;
	set_nonblocking(in.read);
	const pid_t pid = start_reader(in.read, report.write, true);
	int status = 0;
	if (waitpid(pid, &status, 0) != pid)
		return not_had("the reader cannot be waited for");
	if (!WIFSTOPPED(status))
		return ended(status, report.read);
	ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
	int stolen = 0;
	bool waited = false;
	bool followed = false;
	int signal_to_pass = 0;
	for (;;) {
		if (ptrace(PTRACE_SYSCALL, pid, nullptr, signal_to_pass) != 0 ||
		    waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status))
			break;
		signal_to_pass = 0;
		if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
			if (WSTOPSIG(status) != SIGTRAP && WSTOPSIG(status) != SIGSTOP)
				signal_to_pass = WSTOPSIG(status);
			continue;
		}
		__ptrace_syscall_info call{};
		if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof call, &call) <= 0)
			break;
		followed = true;
		if (call.op != PTRACE_SYSCALL_INFO_ENTRY)
			continue;
		if (is_poll(call.entry.nr)) {
			if (stolen == times) {
				(void)!write(in.write, text.data(), text.size());
				ptrace(PTRACE_DETACH, pid, nullptr, 0);
				break;
			}
			(void)!write(in.write, " ", 1);
			waited = true;
		} else if (call.entry.nr == SYS_read &&
		           call.entry.args[0] == static_cast<unsigned>(in.read) && waited) {
			char blank = 0;
			(void)!read(in.read, &blank, 1);
			++stolen;
			waited = false;
		}
	}
	// An emulator may take the child's PTRACE_TRACEME and follow nothing.
	if (!followed) {
		kill(pid, SIGKILL);
		waitpid(pid, nullptr, 0);
		return not_had("the reader's system calls cannot be followed here (ptrace)");
	}
	return collected(pid, report.read);
}

// Ready when polled, and nothing there when read: the read waits again,
// without spinning, until there is something.
TEST(Platform, ReadWaitsAgainWhereAnotherReaderTookWhatWasReady)
{
	const child_read r = read_stolen_from(3, "5 1 2 3\n");
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	EXPECT_EQ(r.error, 0);
	EXPECT_EQ(r.bytes, "5 1 2 3\n");
}

// A UDP socket whose error queue holds the time stamp of a datagram it
// sent, and nothing else: poll says it failed, a read says it would block.
int socket_with_error_queued()
{
	const int s = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
	const int receiver = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
	sockaddr_in to{};
	to.sin_family = AF_INET;
	to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	socklen_t len = sizeof to;
	const int stamps =
	    SOF_TIMESTAMPING_TX_SOFTWARE | SOF_TIMESTAMPING_SOFTWARE | SOF_TIMESTAMPING_OPT_TSONLY;
	pollfd p{s, POLLIN, 0};
	const bool queued =
	    s >= 0 && receiver >= 0 &&
	    bind(receiver, reinterpret_cast<const sockaddr *>(&to), sizeof to) == 0 &&
	    getsockname(receiver, reinterpret_cast<sockaddr *>(&to), &len) == 0 &&
	    setsockopt(s, SOL_SOCKET, SO_TIMESTAMPING, &stamps, sizeof stamps) == 0 &&
	    sendto(s, "x", 1, 0, reinterpret_cast<const sockaddr *>(&to), sizeof to) == 1 &&
	    poll(&p, 1, 10000) == 1 && p.revents == POLLERR;
	if (receiver >= 0)
		close(receiver);
	if (!queued && s >= 0) {
		close(s);
		return -1;
	}
	return s;
}

// Polled as failed while every read would block: tried once more, for its
// own reason, then given up, without spinning.
TEST(Platform, ReadPolledAsFailedIsGivenUpWithEio)
{
	const int s = socket_with_error_queued();
	if (s < 0)
		GTEST_SKIP()
		    << "no socket with only an error queued can be made here (time stamps)";
	const child_read r = read_in_a_child(s);
	close(s);
	EXPECT_EQ(r.error, EIO);
	EXPECT_EQ(r.bytes, "");
}

// /proc/PID/status of a process that has ended and been reaped.
TEST(Platform, ReadOfAProcessGoneFailsWithEsrch)
{
	const pid_t pid = fork();
	if (pid == 0) {
		pause();
		_exit(0);
	}
	const int fd = open(("/proc/" + std::to_string(pid) + "/status").c_str(), O_RDONLY);
	kill(pid, SIGKILL);
	waitpid(pid, nullptr, 0);
	if (fd < 0)
		GTEST_SKIP() << "no /proc here";
	const child_read r = read_in_a_child(fd);
	close(fd);
	EXPECT_EQ(r.error, ESRCH);
}

} // namespace
