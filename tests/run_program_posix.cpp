// SPDX-License-Identifier: ISC
#include "run_program.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <pty.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A temporary file rather than a pipe: no case can block on a full pipe.
int scratch_file()
{
	std::FILE *f = std::tmpfile();
	if (f == nullptr)
		return -1;
	const int fd = dup(fileno(f));
	(void)std::fclose(f);
	return fd;
}

std::string read_all(int fd)
{
	std::string text;
	char buf[4096];
	for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR);)
		if (n > 0)
			text.append(buf, static_cast<std::size_t>(n));
	return text;
}

std::string slurp(int fd)
{
	lseek(fd, 0, SEEK_SET);
	std::string text = read_all(fd);
	close(fd);
	return text;
}

// Feeds the pieces into fd from a process of its own, so that a program that
// stops reading early leaves it to fail on the pipe, not to block the test.
pid_t start_feeder(const std::vector<feed_piece> &feed, int fd, int other_end)
{
	const pid_t pid = fork();
	if (pid != 0)
		return pid;
	close(other_end);
	if (signal(SIGPIPE, SIG_IGN) == SIG_ERR)
		_exit(1);
	for (const feed_piece &piece : feed) {
		for (std::size_t i = 0; i < piece.repeat; ++i) {
			std::size_t done = 0;
			while (done < piece.bytes.size()) {
				const ssize_t n =
				    write(fd, piece.bytes.data() + done, piece.bytes.size() - done);
				if (n < 0)
					_exit(0);
				done += static_cast<std::size_t>(n);
			}
			if (piece.pause_ms > 0) {
				const timespec pause{0, piece.pause_ms * 1000L * 1000L};
				nanosleep(&pause, nullptr);
			}
		}
	}
	_exit(0);
}

void place(int fd, int target)
{
	if (fd != target) {
		dup2(fd, target);
		close(fd);
	}
}

// The ends of standard input: what the program gets, and what the test
// keeps (the writing end of a pipe, or the input file to see how far it was
// read), each -1 where there is none.
struct input_ends {
	int program = -1;
	int kept = -1;
};

void set_nonblocking(int fd)
{
	fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

input_ends open_stdin(const run_setup &setup)
{
	if (setup.stdin_terminal) {
		int controller = -1;
		int terminal = -1;
		if (openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0)
			return {};
		if (setup.stdin_nonblocking)
			set_nonblocking(terminal);
		return {terminal, controller};
	}
	if (!setup.feed.empty()) {
		int ends[2];
		if (pipe(ends) != 0)
			return {};
		if (setup.stdin_nonblocking)
			set_nonblocking(ends[0]);
		return {ends[0], ends[1]};
	}
	if (setup.stdin_path != nullptr)
		return {open(setup.stdin_path, O_RDONLY), -1};
	if (setup.close_stdin)
		return {};
	const int in = scratch_file();
	(void)!write(in, setup.input.data(), setup.input.size());
	lseek(in, 0, SEEK_SET);
	return {in, dup(in)};
}

// Standard output for the program, and what the test reads it from, after
// the bytes that filled it before the program started.
struct output_ends {
	int program = -1;
	int captured = -1;
	std::size_t filled = 0;
};

output_ends open_stdout(const run_setup &setup)
{
	if (setup.stdout_full_pipe_ms != 0) {
		int ends[2];
		if (pipe(ends) != 0)
			return {};
		set_nonblocking(ends[1]);
		std::size_t filled = 0;
		const char bytes[4096] = {};
		for (ssize_t n; (n = write(ends[1], bytes, sizeof bytes)) > 0;)
			filled += static_cast<std::size_t>(n);
		return {ends[1], ends[0], filled};
	}
	if (setup.stdout_broken_pipe) {
		int ends[2];
		if (pipe(ends) != 0)
			return {};
		close(ends[0]);
		return {ends[1], -1};
	}
	if (setup.stdout_terminal) {
		int controller = -1;
		int terminal = -1;
		if (openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0)
			return {};
		// Raw, so that the bytes read are the bytes written: no CR added.
		termios mode{};
		tcgetattr(terminal, &mode);
		cfmakeraw(&mode);
		tcsetattr(terminal, TCSANOW, &mode);
		return {terminal, controller};
	}
	if (setup.stdout_path != nullptr)
		return {open(setup.stdout_path, O_WRONLY), -1};
	if (setup.close_stdout)
		return {};
	const int out = scratch_file();
	return {out, dup(out)};
}

// The command line: the emulator that runs this build's programs, if any,
// then the program and its arguments.
std::vector<std::string> command_line(const char *program, const run_setup &setup)
{
	std::vector<std::string> words;
	std::istringstream emulator(TIMECRED_EMULATOR);
	for (std::string word; emulator >> word;)
		words.push_back(word);
	words.emplace_back(program);
	words.insert(words.end(), setup.args.begin(), setup.args.end());
	return words;
}

void set_environment(const std::vector<std::string> &changes)
{
	for (const std::string &change : changes) {
		const std::size_t equals = change.find('=');
		if (equals == std::string::npos)
			unsetenv(change.c_str());
		else
			setenv(change.substr(0, equals).c_str(), change.c_str() + equals + 1, 1);
	}
}

// In the child: everything as the case asks, then the program.
[[noreturn]] void start(const std::vector<std::string> &words, const run_setup &setup,
                        const input_ends &in, const output_ends &out, int err)
{
	// As from a shell: a write to a pipe that nobody reads kills.
	if (signal(SIGPIPE, SIG_DFL) == SIG_ERR)
		_exit(127);
	if (setup.stdout_file_limit != 0) {
		const rlimit limit{setup.stdout_file_limit, setup.stdout_file_limit};
		if (signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limit) != 0)
			_exit(127);
	}
	set_environment(setup.environment);
	for (const int kept : {in.kept, out.captured})
		if (kept >= 0)
			close(kept);
	if (setup.stderr_is_stdout && out.program >= 0)
		dup2(out.program, STDERR_FILENO);
	else
		place(err, STDERR_FILENO);
	if (out.program >= 0)
		place(out.program, STDOUT_FILENO);
	else
		close(STDOUT_FILENO);
	if (in.program >= 0)
		place(in.program, STDIN_FILENO);
	else
		close(STDIN_FILENO);
	std::vector<char *> argv;
	argv.reserve(words.size() + 1);
	for (const std::string &word : words)
		argv.push_back(const_cast<char *>(word.c_str()));
	argv.push_back(nullptr);
	execvp(argv[0], argv.data());
	_exit(127);
}

int count(std::initializer_list<bool> named)
{
	int n = 0;
	for (const bool b : named)
		n += b ? 1 : 0;
	return n;
}

} // namespace

run_result run_program(const char *program, const run_setup &setup)
{
	if (count({!setup.input.empty(), setup.stdin_path != nullptr, setup.close_stdin,
	           !setup.feed.empty()}) > 1 ||
	    count({setup.stdout_path != nullptr, setup.close_stdout, setup.stdout_broken_pipe,
	           setup.stdout_terminal, setup.stdout_full_pipe_ms != 0}) > 1) {
		ADD_FAILURE() << "a case names more than one standard input or output";
		return {"", "", -1, 0, 0};
	}
	const std::vector<std::string> words = command_line(program, setup);
	const input_ends in = open_stdin(setup);
	const output_ends out = open_stdout(setup);
	const int err = scratch_file();

	const pid_t pid = fork();
	if (pid == 0)
		start(words, setup, in, out, err);
	pid_t feeder = -1;
	if (!setup.feed.empty()) {
		feeder = start_feeder(setup.feed, in.kept, in.program);
		// A pipe ends when the feeder is done; a terminal is kept until
		// the program is, as a terminal window would be.
		if (!setup.stdin_terminal)
			close(in.kept);
	}
	for (const int fd : {in.program, out.program})
		if (fd >= 0)
			close(fd);

	run_result result;
	// A terminal holds little: read it while the program writes.  Its end
	// (EIO) comes once the program has closed it.
	if (setup.stdout_terminal)
		result.out = read_all(out.captured);
	// A full pipe is read only after a while, or never.
	if (setup.stdout_full_pipe_ms != 0) {
		const timespec pause{setup.stdout_full_pipe_ms / 1000,
		                     setup.stdout_full_pipe_ms % 1000 * 1000L * 1000L};
		nanosleep(&pause, nullptr);
		if (setup.stdout_full_pipe_closed) {
			close(out.captured);
		} else {
			const std::string all = read_all(out.captured);
			close(out.captured);
			if (all.size() < out.filled || all.find_first_not_of('\0') < out.filled)
				ADD_FAILURE()
				    << "the bytes that filled the pipe did not come out first";
			else
				result.out = all.substr(out.filled);
		}
	}
	int status = 0;
	rusage usage{};
	wait4(pid, &status, 0, &usage);
	result.cpu_ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000L +
	                (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000L;
	if (feeder > 0)
		waitpid(feeder, nullptr, 0);
	if (setup.stdin_terminal && in.kept >= 0)
		close(in.kept);

	result.consumed = 0;
	if (in.kept >= 0 && setup.feed.empty() && !setup.stdin_terminal) {
		const off_t offset = lseek(in.kept, 0, SEEK_CUR); // -1 for a pipe
		result.consumed = offset > 0 ? static_cast<std::size_t>(offset) : 0;
		close(in.kept);
	}
	if (setup.stdout_terminal)
		close(out.captured);
	else if (out.captured >= 0 && setup.stdout_full_pipe_ms == 0)
		result.out = slurp(out.captured);
	result.err = slurp(err);
	result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
	return result;
}

std::string as_written(const std::string &text)
{
	return text;
}
