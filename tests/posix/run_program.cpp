// SPDX-License-Identifier: ISC
//
// Runs a built program as tests/run_program.h and tests/posix/run_setup.h
// say: each kind of standard input, output and error opened for it, then
// the program started (through the build's emulator, if any), fed and
// read, and what became of it collected.
#include "posix/pipes.h"
#include "posix/run_setup.h"
#include "shared_input.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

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

std::string slurp(int fd)
{
	lseek(fd, 0, SEEK_SET);
	std::string text = read_all(fd);
	close(fd);
	return text;
}

// Until the pipe that fd writes is empty, or nobody reads it any more.
void wait_until_read(int fd)
{
	for (int queued = 1; ioctl(fd, FIONREAD, &queued) == 0 && queued > 0;) {
		pollfd p{fd, POLLOUT, 0};
		if (poll(&p, 1, 0) == 1 && (p.revents & POLLERR) != 0)
			return;
		const timespec pause{0, 1000L * 1000L};
		nanosleep(&pause, nullptr);
	}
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
			if (piece.until_read)
				wait_until_read(fd);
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

// A pseudo-terminal: the program's end, and the test's; -1 for both where
// none can be had.  A raw one passes the bytes as they are, no CR added.
struct terminal_ends {
	int terminal = -1;
	int controller = -1;
};

terminal_ends pseudo_terminal(bool raw)
{
	terminal_ends ends;
	if (openpty(&ends.controller, &ends.terminal, nullptr, nullptr, nullptr) != 0)
		return {};
	if (raw) {
		termios mode{};
		tcgetattr(ends.terminal, &mode);
		cfmakeraw(&mode);
		tcsetattr(ends.terminal, TCSANOW, &mode);
	}
	return ends;
}

// Each kind of standard input, opened.
input_ends opened(const stdin_is::bytes &bytes)
{
	const int in = input_file(bytes.text);
	return {in, dup(in)};
}
input_ends opened(const stdin_is::file &file)
{
	return {open(file.path, O_RDONLY), -1};
}
input_ends opened(const stdin_is::closed & /*unused*/)
{
	return {};
}
input_ends opened(const stdin_is::pipe &pipe_in)
{
	int ends[2];
	if (pipe(ends) != 0)
		return {};
	if (pipe_in.nonblocking)
		set_nonblocking(ends[0]);
	return {ends[0], ends[1]};
}
input_ends opened(const stdin_is::terminal &terminal_in)
{
	const terminal_ends ends = pseudo_terminal(false);
	if (terminal_in.nonblocking && ends.terminal >= 0)
		set_nonblocking(ends.terminal);
	return {ends.terminal, ends.controller};
}
input_ends opened(const stdin_is::shared &shared)
{
	return {dup(shared.fd), -1};
}
// Standard output for the program, and what the test reads it from, after
// the bytes that filled it before the program started.
struct output_ends {
	int program = -1;
	int captured = -1;
	std::size_t filled = 0;
};

// Each kind of standard output, opened.
output_ends opened(const stdout_is::captured & /*unused*/)
{
	const int out = scratch_file();
	return {out, dup(out)};
}
output_ends opened(const stdout_is::file &file)
{
	return {open(file.path, O_WRONLY), -1};
}
output_ends opened(const stdout_is::closed & /*unused*/)
{
	return {};
}
output_ends opened(const stdout_is::broken_pipe & /*unused*/)
{
	int ends[2];
	if (pipe(ends) != 0)
		return {};
	close(ends[0]);
	return {ends[1], -1};
}
output_ends opened(const stdout_is::terminal & /*unused*/)
{
	const terminal_ends ends = pseudo_terminal(true);
	return {ends.terminal, ends.controller};
}
output_ends opened(const stdout_is::full_pipe & /*unused*/)
{
	int ends[2];
	if (pipe(ends) != 0)
		return {};
	set_nonblocking(ends[1]);
	return {ends[1], ends[0], fill_pipe(ends[1])};
}
output_ends opened(const stdout_is::sealed & /*unused*/)
{
	const int out = memfd_create("sealed", MFD_ALLOW_SEALING);
	fcntl(out, F_ADD_SEALS, F_SEAL_WRITE);
	return {out, dup(out)};
}

// Standard error for the program, and what the test reads it from: the
// same file (read from its start), or the other end of a pipe or terminal.
struct error_ends {
	int program = -1;
	int captured = -1;
};

// A limit on the size of files holds for every file the program writes:
// its standard error goes into a pipe then, which the limit leaves alone.
error_ends opened_error(standard_error err, bool files_limited)
{
	if (err == standard_error::terminal || err == standard_error::terminal_made_first) {
		const terminal_ends ends = pseudo_terminal(true);
		return {ends.terminal, ends.controller};
	}
	if (err == standard_error::same_as_output)
		return {};
	if (files_limited) {
		int ends[2] = {-1, -1};
		if (pipe(ends) != 0)
			return {};
		return {ends[1], ends[0]};
	}
	const int file = scratch_file();
	return {file, file};
}

// The command line: the emulator that runs this build's programs, if any,
// then the program and its arguments.
std::vector<std::string> command_line(const char *program, const posix_setup &setup)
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
[[noreturn]] void start(const std::vector<std::string> &words, const posix_setup &setup,
                        const input_ends &in, const output_ends &out, const error_ends &err)
{
	// As from a shell: a write to a pipe that nobody reads kills; unless
	// the case has the parent leave that signal ignored.
	if (signal(SIGPIPE, setup.sigpipe_ignored ? SIG_IGN : SIG_DFL) == SIG_ERR)
		_exit(127);
	if (setup.cpu_limit_s != 0) {
		const auto seconds = static_cast<rlim_t>(setup.cpu_limit_s);
		const rlimit limit{seconds, seconds};
		if (setrlimit(RLIMIT_CPU, &limit) != 0)
			_exit(127);
	}
	const auto *captured = std::get_if<stdout_is::captured>(&setup.out);
	if (captured != nullptr && captured->size_limit != 0) {
		const rlimit limit{captured->size_limit, captured->size_limit};
		if (signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limit) != 0)
			_exit(127);
	}
	if (!setup.environment_alone)
		set_environment(setup.environment);
	for (const int kept : {in.kept, out.captured})
		if (kept >= 0)
			close(kept);
	if (err.captured >= 0 && err.captured != err.program)
		close(err.captured);
	if (setup.err == standard_error::same_as_output && out.program >= 0)
		dup2(out.program, STDERR_FILENO);
	else
		place(err.program, STDERR_FILENO);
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
	if (setup.environment_alone) {
		// As it stands, in its order, however long: one setenv a name
		// would take a time that grows as the square of their count.
		std::vector<char *> envp;
		envp.reserve(setup.environment.size() + 1);
		for (const std::string &entry : setup.environment)
			envp.push_back(const_cast<char *>(entry.c_str()));
		envp.push_back(nullptr);
		execve(argv[0], argv.data(), envp.data());
	} else {
		execvp(argv[0], argv.data());
	}
	_exit(127);
}

void close_all(std::initializer_list<int> fds)
{
	for (const int fd : fds)
		if (fd >= 0)
			close(fd);
}

// The feed of a pipe or a terminal, if the input is one.
const std::vector<feed_piece> *feed_of(const standard_input &in)
{
	if (const auto *pipe_in = std::get_if<stdin_is::pipe>(&in))
		return &pipe_in->feed;
	if (const auto *terminal = std::get_if<stdin_is::terminal>(&in))
		return &terminal->feed;
	return nullptr;
}

std::size_t offset_in(int fd)
{
	const off_t offset = lseek(fd, 0, SEEK_CUR); // -1 for a pipe
	return offset > 0 ? static_cast<std::size_t>(offset) : 0;
}

} // namespace

posix_result run_posix(const char *program, const posix_setup &setup)
{
	const std::vector<std::string> words = command_line(program, setup);
	const input_ends in = std::visit([](const auto &kind) { return opened(kind); }, setup.in);
	const auto *captured = std::get_if<stdout_is::captured>(&setup.out);
	const bool files_limited = captured != nullptr && captured->size_limit != 0;
	const bool err_first = setup.err == standard_error::terminal_made_first;
	error_ends err;
	if (err_first)
		err = opened_error(setup.err, files_limited);
	const output_ends out =
	    std::visit([](const auto &kind) { return opened(kind); }, setup.out);
	if (!err_first)
		err = opened_error(setup.err, files_limited);
	const bool err_terminal = setup.err == standard_error::terminal || err_first;
	if ((std::holds_alternative<stdin_is::terminal>(setup.in) && in.program < 0) ||
	    (std::holds_alternative<stdout_is::terminal>(setup.out) && out.program < 0) ||
	    (err_terminal && err.program < 0)) {
		close_all({in.program, in.kept, out.program, out.captured, err.program});
		if (err.captured != err.program)
			close_all({err.captured});
		return {"", "", -1, 0, 0, "no pseudo-terminal can be had here"};
	}

	const pid_t pid = fork();
	if (pid == 0)
		start(words, setup, in, out, err);
	posix_result result;
	int status = 0;
	if (err.captured != err.program)
		close_all({err.program});
	const std::vector<feed_piece> *feed = feed_of(setup.in);
	pid_t feeder = -1;
	if (feed != nullptr) {
		feeder = start_feeder(*feed, in.kept, in.program);
		// A pipe ends when the feeder is done; a terminal is kept until
		// the program is, as a terminal window would be.
		if (std::holds_alternative<stdin_is::pipe>(setup.in))
			close(in.kept);
	}
	close_all({in.program, out.program});

	// A terminal holds little: read it while the program writes.  Its end
	// (EIO) comes once the program has closed it.
	if (std::holds_alternative<stdout_is::terminal>(setup.out))
		result.out = read_all(out.captured);
	// A full pipe is read only after a while, or never.
	if (const auto *full = std::get_if<stdout_is::full_pipe>(&setup.out)) {
		const timespec pause{full->read_after_ms / 1000,
		                     full->read_after_ms % 1000 * 1000L * 1000L};
		nanosleep(&pause, nullptr);
		if (!full->closed_unread) {
			const std::string all = read_all(out.captured);
			if (all.size() < out.filled || all.find_first_not_of('\0') < out.filled)
				ADD_FAILURE()
				    << "the bytes that filled the pipe did not come out first";
			else
				result.out = all.substr(out.filled);
		}
		close(out.captured);
	}
	rusage usage{};
	wait4(pid, &status, 0, &usage);
	result.cpu_ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000L +
	                (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000L;
	if (feeder > 0)
		waitpid(feeder, nullptr, 0);
	if (std::holds_alternative<stdin_is::terminal>(setup.in))
		close_all({in.kept});

	result.consumed = 0;
	if (const auto *shared = std::get_if<stdin_is::shared>(&setup.in)) {
		result.consumed = offset_in(shared->fd);
	} else if (std::holds_alternative<stdin_is::bytes>(setup.in)) {
		result.consumed = offset_in(in.kept);
		close(in.kept);
	}
	if (std::holds_alternative<stdout_is::terminal>(setup.out))
		close(out.captured);
	else if (out.captured >= 0 && !std::holds_alternative<stdout_is::full_pipe>(setup.out))
		result.out = slurp(out.captured);
	if (err.captured == err.program) {
		if (err.captured >= 0)
			result.err = slurp(err.captured);
	} else {
		result.err = read_all(err.captured);
		close(err.captured);
	}
	result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
	return result;
}

std::string as_written(const std::string &text)
{
	return text;
}

run_result run_program(const char *program, const run_setup &setup)
{
	posix_result r =
	    run_posix(program, {.in = stdin_is::bytes{setup.input}, .args = setup.args});
	return {std::move(r.out), std::move(r.err), r.status, std::move(r.skipped)};
}

run_result run_sharing(const char *program, int fd)
{
	posix_result r = run_posix(program, {.in = stdin_is::shared{fd}});
	return {std::move(r.out), std::move(r.err), r.status, std::move(r.skipped)};
}

int input_file(const std::string &bytes)
{
	const int fd = scratch_file();
	(void)!write(fd, bytes.data(), bytes.size());
	lseek(fd, 0, SEEK_SET);
	return fd;
}

std::string reason(int error)
{
	static std::map<int, std::string> known;
	const auto found = known.find(error);
	if (found != known.end())
		return found->second;
	const run_result r = run_program(ERROR_WORDS_PATH, {.args = {std::to_string(error)}});
	if (r.status != 0)
		ADD_FAILURE() << "error_words " << error << " failed with status " << r.status;
	return known[error] = r.out;
}
