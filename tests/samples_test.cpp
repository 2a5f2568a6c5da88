// SPDX-License-Identifier: ISC
//
// Every dialogue sample in the README, in docs/ and in the manual pages,
// held against what the programs write for the same replies, byte for byte.
// A sample is a shell session: "$ COMMAND" and what follows it, up to the next "$ ".
// A command that is a program's name alone was typed at a terminal: its
// replies are what the sample shows after each question ("? "), and the
// terminal's echo of each, with its line end, stands right there.  Any other
// command runs in sh, in a folder of its own for the session, each program's
// name running the build's own program.  A manual page's example without a command is
// a piece of what its sessions showed; its list of questions is the
// program's own, in order; and a copy of a page's first screen in the docs is
// what man shows of it at 80 columns.
#include "posix/run_setup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> lines_of(const std::string &text)
{
	std::vector<std::string> lines;
	std::istringstream in(text);
	for (std::string line; std::getline(in, line);)
		lines.push_back(line);
	return lines;
}

std::string replace_all(std::string text, const std::string &from, const std::string &to)
{
	for (std::size_t at = text.find(from); at != std::string::npos;
	     at = text.find(from, at + to.size()))
		text.replace(at, from.size(), to);
	return text;
}

// A line of a manual page's source as it shows.
std::string unescaped(std::string line)
{
	line = replace_all(line, "\\(aq", "'");
	line = replace_all(line, "\\-", "-");
	line = replace_all(line, "\\&", "");
	return replace_all(line, "\\e", "\\");
}

struct sample {
	std::string where;
	std::string text;
};

// The fenced blocks of the README and of every file in docs/.
std::vector<sample> fenced_blocks()
{
	std::vector<std::string> files = {"README.md"};
	for (const auto &entry : std::filesystem::directory_iterator(SOURCE_DIR "/docs"))
		if (entry.path().extension() == ".md")
			files.push_back("docs/" + entry.path().filename().string());
	std::vector<sample> blocks;
	for (const std::string &file : files) {
		bool inside = false;
		int number = 0;
		for (const std::string &line : lines_of(contents_of(SOURCE_DIR "/" + file))) {
			if (line.starts_with("```")) {
				inside = !inside;
				if (inside)
					blocks.push_back(
					    {file + ", block " + std::to_string(++number), ""});
			} else if (inside) {
				blocks.back().text += line + "\n";
			}
		}
	}
	return blocks;
}

// A program's manual page as built, and its source, which a failure names:
// that is the file to mend.
std::string built_page(const program &prog)
{
	return std::string(PAGES_DIR "/") + prog.name + ".1";
}
std::string page_source(const program &prog)
{
	return std::string("man/") + prog.name + ".1.in";
}

// A manual page's examples, between .EX and .EE.
std::vector<sample> page_examples(const program &prog)
{
	const std::string page = built_page(prog);
	std::vector<sample> examples;
	bool inside = false;
	for (const std::string &line : lines_of(contents_of(page))) {
		if (line == ".EX") {
			inside = true;
			examples.push_back(
			    {page_source(prog) + ", example " + std::to_string(examples.size() + 1),
			     ""});
		} else if (line == ".EE") {
			inside = false;
		} else if (inside) {
			examples.back().text += unescaped(line) + "\n";
		}
	}
	return examples;
}

const program *program_named(const std::string &name)
{
	for (const program &prog : programs)
		if (name == prog.name)
			return &prog;
	return nullptr;
}

// What the program writes for the replies, and a terminal's echo of each
// one and its line end after the question it answers.
std::string typed_at_a_terminal(const program &prog, const std::vector<std::string> &replies)
{
	std::string input;
	for (const std::string &reply : replies)
		input += reply + "\n";
	return with_echoes(run_program(prog.path, {.input = input}).out, replies, "\n");
}

// The replies that a session shows typed after the questions, from `at` to
// the next command.
std::vector<std::string> replies_shown(const std::string &text, std::size_t at)
{
	std::vector<std::string> replies;
	for (const std::string &line : lines_of(text.substr(at))) {
		if (line.starts_with("$") || line.find("$ ") != std::string::npos)
			break;
		const std::size_t question = line.rfind("? ");
		if (question != std::string::npos && question + 2 < line.size())
			replies.push_back(line.substr(question + 2));
	}
	return replies;
}

std::string single_quoted(const std::string &text)
{
	return "'" + replace_all(text, "'", "'\\''") + "'";
}

// Each program's name is a function that runs the build's own program by
// its path: a program of that name on the PATH is never run, and where the
// build's is missing, the command fails.
std::string shell_output(const std::string &command, const temporary &folder)
{
	std::string script;
	for (const program &prog : programs)
		script.append(prog.name)
		    .append("() { ")
		    .append(single_quoted(prog.path))
		    .append(" \"$@\"; }; ");
	script.append("cd ").append(single_quoted(folder.path())).append(" && ").append(command);
	return run_program("/bin/sh", {.args = {"-c", script}}).out;
}

// What the programs under test cannot show as the pages do, where there is
// such a thing, and why: a command that holds it is passed over, with its
// output.
#ifdef UNSHOWN_COMMAND
constexpr const char *unshown_command = UNSHOWN_COMMAND;
constexpr const char *unshown_because = UNSHOWN_BECAUSE;
#else
constexpr const char *unshown_command = nullptr;
constexpr const char *unshown_because = nullptr;
#endif

// Checks a session, command by command, and adds what each showed to `shown`.
void expect_session(const sample &s, std::vector<std::string> &shown)
{
	const temporary folder(temporary::folder);
	const std::string &text = s.text;
	for (std::size_t at = 0; at < text.size();) {
		if (text.compare(at, std::string::npos, "$\n") == 0)
			return;
		ASSERT_EQ(text.compare(at, 2, "$ "), 0)
		    << s.where << ": no command at: " << text.substr(at);
		const std::size_t end = text.find('\n', at);
		const std::string command = text.substr(at + 2, end - at - 2);
		at = end + 1;
		if (unshown_command != nullptr &&
		    command.find(unshown_command) != std::string::npos) {
			std::printf("passed over, %s: $ %s\n", unshown_because, command.c_str());
			for (at = text.find("\n$ ", at - 1);
			     at != std::string::npos && text[at] == '\n';)
				++at;
			if (at == std::string::npos)
				return;
			continue;
		}
		const program *prog = program_named(command);
		const std::string out = prog != nullptr
		                            ? typed_at_a_terminal(*prog, replies_shown(text, at))
		                            : shell_output(command, folder);
		ASSERT_EQ(text.substr(at, out.size()), out) << s.where << ": $ " << command;
		shown.push_back(out);
		at += out.size();
	}
}

bool is_session(const sample &s)
{
	return s.text.starts_with("$ ");
}

TEST(Samples, EveryReadmeSessionIsWhatTheProgramsWrite)
{
	std::vector<std::string> shown;
	int sessions = 0;
	for (const sample &s : fenced_blocks()) {
		if (is_session(s)) {
			expect_session(s, shown);
			++sessions;
		}
	}
	EXPECT_GE(sessions, 2);
}

TEST(Samples, EveryManualPageExampleIsWhatItsProgramWrites)
{
	for (const program &prog : programs) {
		const std::vector<sample> examples = page_examples(prog);
		std::vector<std::string> shown;
		for (const sample &s : examples)
			if (is_session(s))
				expect_session(s, shown);
		EXPECT_FALSE(shown.empty()) << page_source(prog) << " has no session";
		for (const sample &s : examples) {
			if (is_session(s))
				continue;
			// The last line of an example may end where the output does.
			const std::string piece = s.text.substr(0, s.text.size() - 1);
			bool found = false;
			for (const std::string &out : shown)
				found = found || out.find(piece) != std::string::npos;
			EXPECT_TRUE(found) << s.where << " is not what a session shows:\n"
			                   << s.text;
		}
	}
}

TEST(Samples, EveryManualPageListsItsProgramsQuestionsInOrder)
{
	for (const program &prog : programs) {
		const std::vector<std::string> lines = lines_of(contents_of(built_page(prog)));
		std::string listed;
		bool inside = false;
		for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
			if (lines[i] == "The questions, in order:")
				inside = true;
			else if (inside && lines[i] == ".PP")
				break;
			else if (inside && lines[i] == ".TP" && lines[i + 1].starts_with(".B "))
				listed += "\n" + unescaped(lines[i + 1].substr(3)) + " ";
		}
		EXPECT_EQ(listed, prog.questions) << page_source(prog);
	}
}

// man renders by the locale (in C, a multiplication sign becomes an x):
// the page is rendered in UTF-8, in the locale that every C library has,
// whatever the caller's.
TEST(Samples, TheReadmesFirstScreenOfAPageIsWhatManShows)
{
	if (run_program("/bin/sh", {.args = {"-c", "command -v man"}}).status != 0)
		GTEST_SKIP() << "man not found";
	int screens = 0;
	for (const sample &s : fenced_blocks()) {
		const std::size_t paren = s.text.find("(1) ");
		const std::string name = s.text.substr(0, paren);
		if (paren == std::string::npos || name.empty() ||
		    name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
			continue;
		std::string page = PAGES_DIR "/";
		for (const char c : name)
			page += static_cast<char>(c - 'A' + 'a');
		const std::string rendered =
		    run_posix("/bin/sh", {.args = {"-c", "man -l \"$1\"", "man", page + ".1"},
		                          .environment = {"MANWIDTH=80", "MAN_KEEP_FORMATTING",
		                                          "LC_ALL=C.UTF-8"}})
		        .out;
		EXPECT_EQ(rendered.substr(0, s.text.size()), s.text) << s.where;
		++screens;
	}
	EXPECT_GE(screens, 1);
}

// The reading rules of the Windows and DOS READMEs, each example that they
// give as the programs take it: the rules stand once, in
// packaging/reading_rules.txt, and say the same on every system.
struct rule_example {
	const char *quote; // as the rules say it, programs named @TIMECRED@, @CREDTIME@
	const program &prog;
	const char *replies;
	std::string output;
};

TEST(Samples, EveryExampleOfTheDownloadsReadingRulesIsWhatTheProgramsDo)
{
	const std::string rules = contents_of(SOURCE_DIR "/packaging/reading_rules.txt");
	const rule_example examples[] = {
	    {R"("5 1 2 3" on one line answers all four questions of @TIMECRED@)", timecred_program,
	     "5 1 2 3\n", timecred_answer(1, 2, 3, 313)},
	    {R"("12abc" answers 12 and leaves "abc" to the next)", timecred_program, "5 12abc\n",
	     timecred_answer(12, 0, 0, 3600)},
	    {R"("- 5 1 2 3" leaves the rate at 0 and answers the hours with 5)", timecred_program,
	     "- 5 1 2 3\n", timecred_answer(5, 1, 2, 2)},
	    {R"("+-5" answers the next question with -5)", timecred_program, "+-5 1 2\n",
	     timecred_answer(-5, 1, 2, 2)},
	    {"held as 4464, 65536 as 0", timecred_program, "1 70000 65536 0\n",
	     timecred_answer(4464, 0, 0, 267840)},
	    {"3000000000 is held", credtime_program, "3000000000 7\n",
	     credtime_answer(-1294967296, 7, -3083255, -28, 0)},
	    {"as @CREDTIME@'s credits 2147483647", credtime_program, "99999999999 5\n",
	     credtime_answer(2147483647, 9, 3976821, 34, 1)},
	};
	for (const rule_example &e : examples) {
		EXPECT_NE(rules.find(e.quote), std::string::npos)
		    << "the reading rules no longer say: " << e.quote;
		EXPECT_EQ(run_program(e.prog.path, {.input = e.replies}).out, e.output) << e.quote;
	}
}

} // namespace
