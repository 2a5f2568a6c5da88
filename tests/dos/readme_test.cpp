// SPDX-License-Identifier: ISC
//
// The commands of the DOS download's README, typed at DOSBox's prompt as it
// says, in a folder laid out as the zip is (the programs in BIN): what each
// program shows on the screen, and the files that the commands make.  A
// program that the README starts at the console gets the replies typed to
// it from a file, TYPED.TXT.
#include "crlf.h"
#include "dosbox.h"
#include "download_readme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char *const readme = SOURCE_DIR "/packaging/dos/README.TXT";

struct readme_row {
	const char *commands;
	std::vector<std::string> before{};                         // where they are typed
	std::vector<std::pair<const char *, std::string>> files{}; // made by them
	const char *not_run = nullptr; // why a block is not run by any test
};

std::string answer()
{
	return with_crlf(timecred_program.whole);
}

std::vector<readme_row> rows()
{
	return {
	    {"FDINST INSTALL TIMECRED.ZIP\n", {}, {}, "FreeDOS's package manager is not here"},
	    {"mount c /home/you/dos\nc:\ncd \\BIN\nTIMECRED\n"},
	    {"CD \\BIN\nTIMECRED\n"},
	    // Whether echo keeps the blank before ">" is the shell's: what the
	    // program shows and writes is what counts.
	    {"ECHO 5 1 2 3 > REPLIES.TXT\nTIMECRED < REPLIES.TXT\nTIMECRED < REPLIES.TXT > "
	     "ANSWER.TXT\n",
	     {"CD \\BIN"},
	     {{"BIN/ANSWER.TXT", answer()}}},
	};
}

std::vector<std::string> lines_of(const std::string &commands)
{
	std::vector<std::string> lines(1);
	for (const char c : commands) {
		if (c == '\n')
			lines.emplace_back();
		else
			lines.back() += c;
	}
	lines.pop_back();
	return lines;
}

TEST(DownloadReadme, EveryBlockOfCommandsIsOneOfTheseRows)
{
	std::vector<std::string> quoted;
	for (const readme_row &row : rows())
		quoted.emplace_back(row.commands);
	expect_every_command_quoted(readme, quoted);
}

TEST(DownloadReadme, DosRunsEachBlockAsItSays)
{
	for (const readme_row &row : rows()) {
		if (row.not_run != nullptr)
			continue;
		dos_session session{.folder = "/home/you/dos", .cells = DOS_CELLS};
		session.files.emplace_back("TYPED.TXT", timecred_program.replies);
		for (const program &prog : programs) {
			const std::string path = prog.path;
			session.files.emplace_back("BIN/" + path.substr(path.rfind('/') + 1),
			                           contents_of(path));
		}
		session.commands = row.before;
		for (const std::string &line : lines_of(row.commands)) {
			const bool at_the_console = line == in_capitals(timecred_program.name);
			session.commands.push_back(at_the_console ? line + " < C:\\TYPED.TXT"
			                                          : line);
		}
		for (const auto &file : row.files)
			session.read_back.emplace_back(file.first);
		const dos_session_result r = run_session_in_dosbox(session);
		if (!r.skipped.empty())
			GTEST_SKIP() << r.skipped;
		// The program clears the screen and shows its dialogue from the top.
		// A screen's row ends in blanks, where the text may end in one.
		const auto trimmed = [](const std::string &text) {
			return text.substr(0, text.find_last_not_of(' ') + 1);
		};
		std::vector<std::string> shown;
		std::vector<std::string> rows_written;
		for (const std::string &written : crlf_rows(answer()))
			rows_written.push_back(trimmed(written));
		rows_written.pop_back();
		ASSERT_GE(r.screen.cells.size(),
		          rows_written.size() * static_cast<std::size_t>(r.screen.columns))
		    << "no screen was read back after:\n"
		    << row.commands;
		for (std::size_t y = 0; y < rows_written.size(); ++y) {
			std::string text;
			for (int x = 0; x < r.screen.columns; ++x)
				text += r.screen
				            .cells[y * static_cast<std::size_t>(r.screen.columns) +
				                   static_cast<std::size_t>(x)]
				            .c;
			shown.push_back(trimmed(text));
		}
		EXPECT_EQ(shown, rows_written) << row.commands;
		for (std::size_t i = 0; i < row.files.size(); ++i)
			EXPECT_EQ(r.files[i], row.files[i].second)
			    << row.files[i].first << ", after:\n"
			    << row.commands;
	}
}

} // namespace
