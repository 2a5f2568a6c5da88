// SPDX-License-Identifier: ISC
#include "run_program.h"
#include "crlf.h"

#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <sys/stat.h>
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

HANDLE inheritable(int fd)
{
	// NOLINTNEXTLINE(performance-no-int-to-ptr): the C library hands handles over as integers
	const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
	SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
	return handle;
}

std::string quoted(const std::string &arg)
{
	return "\"" + arg + "\"";
}

} // namespace

// Started afresh, as from a command prompt, with its standard handles on
// temporary files: the program's C library opens them in text mode.
run_result run_program(const char *program, const run_setup &setup)
{
	const auto *shared = std::get_if<stdin_is::shared>(&setup.in);
	const auto *captured = std::get_if<stdout_is::captured>(&setup.out);
	if ((shared == nullptr && !std::holds_alternative<stdin_is::bytes>(setup.in)) ||
	    captured == nullptr || captured->size_limit != 0 || setup.err != standard_error::file ||
	    setup.sigpipe_ignored || setup.cpu_limit_s != 0 || !setup.environment.empty()) {
		ADD_FAILURE()
		    << "the Windows runner takes only input bytes, a shared input and arguments";
		return {"", "", -1, 0, 0};
	}
	// Standard input is the caller's file, shared, or one of the input bytes.
	const int in = shared != nullptr ? shared->fd : input_file(input_bytes(setup));
	const int out = scratch_file();
	const int err = scratch_file();

	std::string command = quoted(program);
	for (const std::string &arg : setup.args)
		command += " " + quoted(arg);

	STARTUPINFOA startup{};
	startup.cb = sizeof startup;
	startup.dwFlags = STARTF_USESTDHANDLES;
	startup.hStdInput = inheritable(in);
	startup.hStdOutput = inheritable(out);
	startup.hStdError = inheritable(err);
	PROCESS_INFORMATION process{};
	DWORD status = 127;
	if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
	                   &startup, &process) != 0) {
		WaitForSingleObject(process.hProcess, INFINITE);
		GetExitCodeProcess(process.hProcess, &status);
		CloseHandle(process.hProcess);
		CloseHandle(process.hThread);
	}
	const auto consumed = static_cast<std::size_t>(_lseek(in, 0, SEEK_CUR));
	if (shared == nullptr)
		_close(in);
	return {slurp(out), slurp(err), static_cast<int>(status), consumed, 0};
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
