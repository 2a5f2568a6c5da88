#include "run_program.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A temporary file rather than a pipe: no case can block on a full pipe.
int scratch_file()
{
	std::FILE *f = std::tmpfile();
	return f == nullptr ? -1 : dup(fileno(f));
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

void place(int fd, int target)
{
	if (fd != target) {
		dup2(fd, target);
		close(fd);
	}
}

} // namespace

run_result run_program(const char *program, const run_spec &spec)
{
	int in = -1;
	if (spec.stdin_path != nullptr) {
		in = open(spec.stdin_path, O_RDONLY);
	} else if (!spec.close_stdin) {
		in = scratch_file();
		(void)!write(in, spec.input.data(), spec.input.size());
		lseek(in, 0, SEEK_SET);
	}
	const int out =
	    spec.stdout_path != nullptr ? open(spec.stdout_path, O_WRONLY) : scratch_file();
	const int err = scratch_file();

	std::vector<char *> argv{const_cast<char *>(program)};
	for (const std::string &arg : spec.args)
		argv.push_back(const_cast<char *>(arg.c_str()));
	argv.push_back(nullptr);

	const pid_t pid = fork();
	if (pid == 0) {
		place(err, STDERR_FILENO);
		place(out, STDOUT_FILENO);
		if (spec.close_stdout)
			close(STDOUT_FILENO);
		if (in >= 0)
			place(in, STDIN_FILENO);
		else
			close(STDIN_FILENO);
		execv(program, argv.data());
		_exit(127);
	}
	if (in >= 0)
		close(in);
	int status = 0;
	waitpid(pid, &status, 0);

	run_result result;
	result.out = spec.stdout_path != nullptr ? (close(out), std::string()) : slurp(out);
	result.err = slurp(err);
	result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
	return result;
}
