// SPDX-License-Identifier: ISC
//
// Runs a DOS program (a .COM file) in DOSBox, headless, as a batch file runs
// it there: standard input from a file of the input bytes, standard output
// into a file, and the exit status read back with IF ERRORLEVEL.  Each run
// has a folder of its own, mounted as drive C:, and a home of its own for
// DOSBox's settings, so that runs side by side share nothing.  Standard
// error shows on DOSBox's screen, and is not captured.  Where DOSBox is
// missing, the case is skipped and says so.
#include "run_program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

std::string read_file(const std::string &path)
{
	std::ifstream in(path, std::ios::binary);
	std::ostringstream all;
	all << in.rdbuf();
	return all.str();
}

void write_file(const std::string &path, const std::string &bytes)
{
	std::ofstream(path, std::ios::binary) << bytes;
}

bool have_dosbox()
{
	return std::system("command -v dosbox >/dev/null 2>&1") == 0;
}

// The exit status as a batch file sees it: IF ERRORLEVEL N holds for N and
// every status above it.
std::string batch(const std::string &name, const std::vector<std::string> &args)
{
	std::string line = name;
	for (const std::string &arg : args)
		line += " " + arg;
	std::string text = "@echo off\r\n" + line + " < IN.TXT > OUT.TXT\r\n";
	for (int status = 3; status >= 1; --status)
		text += "if errorlevel " + std::to_string(status) + " goto s" +
		        std::to_string(status) + "\r\n";
	text += "echo 0> ST.TXT\r\ngoto done\r\n";
	for (int status = 1; status <= 3; ++status)
		text += ":s" + std::to_string(status) + "\r\necho " + std::to_string(status) +
		        "> ST.TXT\r\ngoto done\r\n";
	return text + ":done\r\n";
}

} // namespace

run_result run_program(const char *program, const run_setup &setup)
{
	if (!have_dosbox())
		return {"", "", -1, 0, 0, "DOSBox is not installed (apt-get install dosbox)"};
	char folder[] = "/tmp/dosbox-run-XXXXXX";
	if (mkdtemp(folder) == nullptr)
		return {"", "", -1, 0, 0, "no folder for DOSBox can be made"};
	const std::string dir = folder;
	const std::string path = program;
	const std::string name = path.substr(path.rfind('/') + 1);
	write_file(dir + "/" + name, read_file(path));
	write_file(dir + "/IN.TXT", setup.input);
	write_file(dir + "/RUN.BAT", batch(name, setup.args));
	const std::string command =
	    "cd '" + dir + "' && HOME='" + dir +
	    "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 dosbox "
	    "-c 'mount c " +
	    dir + "' -c c: -c 'call RUN.BAT' -c exit >dosbox.log 2>&1";
	const int ran = std::system(command.c_str());
	run_result result{read_file(dir + "/OUT.TXT"), "", -1, 0, 0};
	const std::string status = read_file(dir + "/ST.TXT");
	if (ran != 0 || status.empty())
		ADD_FAILURE() << "DOSBox did not run " << name << ":\n"
		              << read_file(dir + "/dosbox.log");
	else
		result.status = std::atoi(status.c_str());
	std::error_code ignored;
	std::filesystem::remove_all(dir, ignored);
	return result;
}

int input_file(const std::string & /*bytes*/)
{
	ADD_FAILURE() << "no descriptor can be shared with a program in DOSBox";
	return -1;
}

// The words for DOS's error codes, as the DOS programs say them.
std::string reason(int error)
{
	return error == 39 ? "Disk full" : "Error " + std::to_string(error);
}

// DOS's line ends are CR LF.
std::string as_written(const std::string &text)
{
	std::string written;
	for (const char c : text) {
		if (c == '\n')
			written += '\r';
		written += c;
	}
	return written;
}
