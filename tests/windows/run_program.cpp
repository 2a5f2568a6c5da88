// SPDX-License-Identifier: ISC
#include "run_program.h"
#include "crlf.h"
#include "process.h"
#include "shared_input.h"

#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <sys/stat.h>
#include <vector>
#include <windows.h>

namespace {

// A temporary file, gone once closed.  Named for this process, since
// tmpfile's names can meet those of tests running beside this one.
int scratch_file()
{
	static unsigned count = 0;
	char dir[MAX_PATH];
	if (GetTempPathA(sizeof dir, dir) == 0)
		return -1;
	const std::string name = std::string(dir) + "run_program-" +
	                         std::to_string(GetCurrentProcessId()) + "-" +
	                         std::to_string(count++);
	return _open(name.c_str(), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | _O_TEMPORARY,
	             _S_IREAD | _S_IWRITE);
}

std::string slurp(int fd)
{
	_lseek(fd, 0, SEEK_SET);
	std::string text = read_all(fd);
	_close(fd);
	return text;
}

HANDLE handle_of(int fd)
{
	// NOLINTNEXTLINE(performance-no-int-to-ptr): the C library hands handles over as integers
	return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

// Started afresh, as from a command prompt, with standard input `in`,
// standard output and error on temporary files: the program's C library
// opens them in text mode.
run_result run_on(const char *program, int in, const std::vector<std::string> &args)
{
	const int out = scratch_file();
	const int err = scratch_file();

	std::string command = quoted(program);
	for (const std::string &arg : args)
		command += " " + quoted(arg);
	DWORD status = 127;
	(void)run_process(command, handle_of(in), handle_of(out), handle_of(err), status);
	return {slurp(out), slurp(err), static_cast<int>(status)};
}

} // namespace

run_result run_program(const char *program, const run_setup &setup)
{
	const int in = input_file(setup.input);
	run_result r = run_on(program, in, setup.args);
	_close(in);
	return r;
}

run_result run_sharing(const char *program, int fd)
{
	return run_on(program, fd, {});
}

int input_file(const std::string &bytes)
{
	const int fd = scratch_file();
	_write(fd, bytes.data(), static_cast<unsigned>(bytes.size()));
	_lseek(fd, 0, SEEK_SET);
	return fd;
}

std::string reason(int error)
{
	return std::strerror(error);
}

std::string as_written(const std::string &text)
{
	return with_crlf(text);
}
