// SPDX-License-Identifier: ISC
// One file of replies for all the programs, read in turn, as by
// `{ timecred; credtime; } < replies`: each program leaves the file just
// past the last byte it used, so the next one starts there, wherever the
// one before's read-ahead ended.
#include "files.h"
#include "run_program.h"
#include "shared_input.h"
#include "tested_platform.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using table::operator<<;

// What one read of a program asks for at most.
constexpr std::size_t read_ahead = tested_platform::read_ahead;

// Each program's replies without their line end, one after another.
std::vector<std::string> replies_of_each()
{
	std::vector<std::string> all;
	for (const program &prog : programs)
		all.push_back(replies_line(prog));
	return all;
}

std::string replaced(const std::string &text, char from, const std::string &to)
{
	std::string all;
	for (const char c : text)
		all += c == from ? to : std::string(1, c);
	return all;
}

struct in_turn_case {
	const char *name;
	// The replies of all the programs in one file, and where the first
	// program leaves it: from each program's replies, a line each.
	std::string (*replies)(const std::vector<std::string> &each);
	std::size_t (*left_at)(const std::vector<std::string> &each);
};

class InTurn : public testing::TestWithParam<in_turn_case> {};

TEST_P(InTurn, EachProgramGetsItsOwnReplies)
{
	const in_turn_case &c = GetParam();
	const std::vector<std::string> each = replies_of_each();
	const int file = input_file(c.replies(each));
	for (const program &prog : programs) {
		const run_result r = run_sharing(prog.path, file);
		EXPECT_EQ(r.out, as_written(prog.whole)) << prog.name;
		EXPECT_EQ(r.err, "") << prog.name;
		EXPECT_EQ(r.status, 0) << prog.name;
		if (&prog == &programs[0]) {
			EXPECT_EQ(offset_of(file), static_cast<long long>(c.left_at(each)));
		}
	}
	close_file(file);
}

std::string lines(const std::vector<std::string> &each, const std::string &line_end)
{
	std::string all;
	for (const std::string &replies : each)
		all += replies + line_end;
	return all;
}

std::string a_line_each(const std::vector<std::string> &each)
{
	return lines(each, "\n");
}

// The first program stops right after its last reply.
std::size_t after_the_first(const std::vector<std::string> &each)
{
	return each[0].size();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(OneFile, InTurn, testing::Values(
	in_turn_case{"a_line_each", a_line_each, after_the_first},
	in_turn_case{"all_on_one_line",
	             [](const std::vector<std::string> &each) {
		             std::string all = lines(each, " ");
		             all.pop_back();
		             return all;
	             },
	             after_the_first},
	in_turn_case{"line_ends_of_cr_lf",
	             [](const std::vector<std::string> &each) { return lines(each, "\r\n"); },
	             after_the_first},
	// Windows' text mode reads each CR LF as one line end: the file is left
	// past both bytes all the same.
	in_turn_case{"a_reply_a_line_of_cr_lf",
	             [](const std::vector<std::string> &each) {
		             return replaced(lines(each, " "), ' ', "\r\n");
	             },
	             [](const std::vector<std::string> &each) {
		             return replaced(each[0], ' ', "\r\n").size();
	             }},
	// The first program's read ends within the second's first reply, two
	// bytes into it.
	in_turn_case{"read_ahead_ends_amid_the_next_reply",
	             [](const std::vector<std::string> &each) {
		             const std::string first = each[0] + "\n";
		             std::vector<std::string> rest(each.begin() + 1, each.end());
		             return first + std::string(read_ahead - first.size() - 2, ' ') +
		                    lines(rest, "\n");
	             },
	             after_the_first},
	// The first program's own last replies come in a second read.
	in_turn_case{"replies_across_two_reads",
	             [](const std::vector<std::string> &each) {
		             return std::string(read_ahead - 3, '\n') + a_line_each(each);
	             },
	             [](const std::vector<std::string> &each) {
		             return read_ahead - 3 + each[0].size();
	             }}
), table::by_name{});
// clang-format on

} // namespace
