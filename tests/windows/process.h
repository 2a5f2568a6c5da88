// SPDX-License-Identifier: ISC
//
// A program started as from a command prompt, for the Windows runner and
// for the console's cells alike: its command line, the three standard
// handles given (made inheritable), waited for.
#ifndef WINDOWS_PROCESS_H
#define WINDOWS_PROCESS_H

#include <string>
#include <windows.h>

inline std::string quoted(const std::string &arg)
{
	return "\"" + arg + "\"";
}

// False where the program cannot be started; else its exit status in
// `status`.
inline bool run_process(const std::string &command, HANDLE in, HANDLE out, HANDLE err,
                        DWORD &status)
{
	std::string line = command; // CreateProcessA may write into it
	for (const HANDLE h : {in, out, err})
		SetHandleInformation(h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
	STARTUPINFOA startup{};
	startup.cb = sizeof startup;
	startup.dwFlags = STARTF_USESTDHANDLES;
	startup.hStdInput = in;
	startup.hStdOutput = out;
	startup.hStdError = err;
	PROCESS_INFORMATION process{};
	if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
	                   &startup, &process) == 0)
		return false;
	WaitForSingleObject(process.hProcess, INFINITE);
	GetExitCodeProcess(process.hProcess, &status);
	CloseHandle(process.hProcess);
	CloseHandle(process.hThread);
	return true;
}

#endif
