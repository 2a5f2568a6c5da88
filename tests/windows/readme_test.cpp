// SPDX-License-Identifier: ISC
//
// The commands of the Windows download's README, run as it says: in a
// folder that holds the programs, as the zip does, in cmd, and in
// PowerShell where one runs (Wine's is a stub that runs nothing).  A
// program that the README starts at the console gets the replies typed to
// it on its standard input.
#include "download_readme.h"
#include "files.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

const char *const readme = SOURCE_DIR "/packaging/zip/README.txt";

enum class shell { cmd, powershell, none };

// A block of the README's commands and what they leave: on the console,
// and in the files named.
struct readme_row {
	const char *commands;
	shell in;
	std::string typed;
	std::string console;
	std::vector<std::pair<const char *, std::string>> files{};
	const char *not_run = nullptr; // why a block is not run by any test
};

std::string answer(const program &prog)
{
	return as_written(prog.whole);
}

std::string line_of(const program &prog)
{
	return replies_line(prog) + "\r\n";
}

std::vector<readme_row> rows()
{
	const char *const made_after = "the zip is made after the tests";
	return {
	    {"timecred\n", shell::cmd, line_of(timecred_program), answer(timecred_program)},
	    {".\\timecred\n", shell::powershell, line_of(timecred_program),
	     answer(timecred_program)},
	    // cmd's echo keeps the blank before ">".
	    {"echo 5 1 2 3 > replies.txt\ntimecred < replies.txt\ntimecred < replies.txt > "
	     "answer.txt\n",
	     shell::cmd,
	     "",
	     answer(timecred_program),
	     {{"replies.txt", replies_line(timecred_program) + " \r\n"},
	      {"answer.txt", answer(timecred_program)}}},
	    {"\"5 1 2 3\" | .\\timecred\nGet-Content replies.txt | .\\timecred\n\"313 5\" | "
	     ".\\credtime\n",
	     shell::powershell, "",
	     answer(timecred_program) + answer(timecred_program) + answer(credtime_program)},
	    {"\"5 1 2 3\" | Set-Content -Encoding ascii replies.txt\n"
	     "\"5 1 2 3\" | Out-File -Encoding ascii replies.txt\n",
	     shell::powershell,
	     "",
	     "",
	     {{"replies.txt", line_of(timecred_program)}}},
	    {"(Get-FileHash timecred-@PROJECT_VERSION@-win64.zip).Hash\n",
	     shell::none,
	     "",
	     "",
	     {},
	     made_after},
	    {"certutil -hashfile timecred-@PROJECT_VERSION@-win64.zip SHA256\n",
	     shell::none,
	     "",
	     "",
	     {},
	     made_after},
	};
}

// A folder of its own, holding the programs, made the current one.
class download_folder {
      public:
	download_folder() : back_(std::filesystem::current_path())
	{
		const std::filesystem::path path = folder_.path();
		for (const program &prog : programs) {
			const std::filesystem::path built = prog.path;
			std::filesystem::copy_file(
			    built, path / built.filename(),
			    std::filesystem::copy_options::overwrite_existing);
		}
		std::filesystem::current_path(path);
	}
	// Back out of the folder before it goes.
	~download_folder()
	{
		std::error_code ignored;
		std::filesystem::current_path(back_, ignored);
	}
	download_folder(const download_folder &) = delete;
	download_folder &operator=(const download_folder &) = delete;

      private:
	std::filesystem::path back_;
	temporary folder_{temporary::folder};
};

// The block's lines, run in the shell as typed there, one after another.
run_result run_in(shell in, const std::string &commands, const std::string &typed)
{
	const char *comspec = std::getenv("ComSpec");
	if (in == shell::cmd) {
		std::string batch = "@echo off\r\n";
		for (const char c : commands)
			batch += c == '\n' ? std::string("\r\n") : std::string(1, c);
		EXPECT_TRUE(write_file("run.bat", batch));
		return run_program(comspec != nullptr ? comspec : "C:\\windows\\system32\\cmd.exe",
		                   {.input = typed, .args = {"/c", "run.bat"}});
	}
	EXPECT_TRUE(write_file("run.ps1", commands));
	return run_program("powershell.exe", {.input = typed,
	                                      .args = {"-NoProfile", "-ExecutionPolicy", "Bypass",
	                                               "-File", "run.ps1"}});
}

// A PowerShell that runs what it is given, and says how it ended.
bool powershell_runs()
{
	const download_folder folder;
	return run_in(shell::powershell, "exit 3\n", "").status == 3;
}

void expect_row(const readme_row &row)
{
	const download_folder folder;
	const run_result r = run_in(row.in, row.commands, row.typed);
	// What the shell said, and what the folder held, if a command was not run.
	std::string seen = "standard error:\n" + r.err.value_or("") + "the folder:\n";
	for (const auto &entry : std::filesystem::directory_iterator("."))
		seen += entry.path().filename().string() + "\n";
	EXPECT_EQ(r.out, row.console) << row.commands << seen;
	EXPECT_EQ(r.status, 0) << row.commands << seen;
	for (const auto &[name, bytes] : row.files)
		EXPECT_EQ(contents_of(name), bytes) << name << ", after:\n" << row.commands;
}

TEST(DownloadReadme, EveryBlockOfCommandsIsOneOfTheseRows)
{
	std::vector<std::string> quoted;
	for (const readme_row &row : rows())
		quoted.emplace_back(row.commands);
	expect_every_command_quoted(readme, quoted);
	for (const readme_row &row : rows())
		EXPECT_EQ(row.in == shell::none, row.not_run != nullptr) << row.commands;
}

TEST(DownloadReadme, CmdRunsEachBlockAsItSays)
{
	for (const readme_row &row : rows())
		if (row.in == shell::cmd)
			expect_row(row);
}

TEST(DownloadReadme, PowerShellRunsEachBlockAsItSays)
{
	if (!powershell_runs())
		GTEST_SKIP() << "no PowerShell runs here: Wine's is a stub that runs nothing";
	for (const readme_row &row : rows())
		if (row.in == shell::powershell)
			expect_row(row);
}

} // namespace
