#include "run_program.h"

#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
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

std::string slurp(int fd)
{
	std::string text;
	char buf[4096];
	lseek(fd, 0, SEEK_SET);
	for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
		text.append(buf, static_cast<std::size_t>(n));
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

// Standard input for the program: a pipe for a feed (its writing end goes to
// *feed_end), a file, the input bytes in a scratch file, or nothing (-1).
int open_stdin(const run_setup &setup, int *feed_end)
{
	if (!setup.feed.empty()) {
		int ends[2];
		if (pipe(ends) != 0)
			return -1;
		*feed_end = ends[1];
		return ends[0];
	}
	if (setup.stdin_path != nullptr)
		return open(setup.stdin_path, O_RDONLY);
	if (setup.close_stdin)
		return -1;
	const int in = scratch_file();
	(void)!write(in, setup.input.data(), setup.input.size());
	lseek(in, 0, SEEK_SET);
	return in;
}

int open_stdout(const run_setup &setup)
{
	if (setup.stdout_broken_pipe) {
		int ends[2];
		if (pipe(ends) != 0)
			return -1;
		close(ends[0]);
		return ends[1];
	}
	return setup.stdout_path != nullptr ? open(setup.stdout_path, O_WRONLY) : scratch_file();
}

} // namespace

run_result run_program(const char *program, const run_setup &setup)
{
	int feed_end = -1;
	const int in = open_stdin(setup, &feed_end);
	const int out = open_stdout(setup);
	const int err = scratch_file();

	std::vector<char *> argv{const_cast<char *>(program)};
	for (const std::string &arg : setup.args)
		argv.push_back(const_cast<char *>(arg.c_str()));
	argv.push_back(nullptr);

	const pid_t pid = fork();
	if (pid == 0) {
		// As from a shell: a write to a pipe that nobody reads kills.
		if (signal(SIGPIPE, SIG_DFL) == SIG_ERR)
			_exit(127);
		if (feed_end >= 0)
			close(feed_end);
		place(err, STDERR_FILENO);
		place(out, STDOUT_FILENO);
		if (setup.close_stdout)
			close(STDOUT_FILENO);
		if (in >= 0)
			place(in, STDIN_FILENO);
		else
			close(STDIN_FILENO);
		execv(program, argv.data());
		_exit(127);
	}
	pid_t feeder = -1;
	if (feed_end >= 0) {
		feeder = start_feeder(setup.feed, feed_end, in);
		close(feed_end);
	}
	if (in >= 0)
		close(in);
	int status = 0;
	waitpid(pid, &status, 0);
	if (feeder > 0)
		waitpid(feeder, nullptr, 0);

	run_result result;
	const bool captured = setup.stdout_path == nullptr && !setup.stdout_broken_pipe;
	result.out = captured ? slurp(out) : (close(out), std::string());
	result.err = slurp(err);
	result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
	return result;
}

std::string as_written(const std::string &text)
{
	return text;
}
