// SPDX-License-Identifier: ISC
// One file of replies for both programs, read in turn, as by
// `{ timecred; credtime; } < replies`: each program leaves the file just
// past the last byte it used, so the next one starts there, wherever the
// first one's read-ahead ended.
#include "expected_dialogue.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <string>

#ifdef _WIN32
#include <io.h>
#define close _close
#else
#include <unistd.h>
#endif

namespace {

struct in_turn_case {
	const char *name;
	std::string replies;
	std::size_t left_at; // where timecred leaves the file
};

std::ostream &operator<<(std::ostream &os, const in_turn_case &c)
{
	return os << c.name;
}

class InTurn : public testing::TestWithParam<in_turn_case> {};

TEST_P(InTurn, EachProgramGetsItsOwnReplies)
{
	const in_turn_case &c = GetParam();
	const int file = input_file(c.replies);
	const run_result first = run_program(TIMECRED_PATH, {.stdin_fd = file});
	EXPECT_EQ(first.out, as_written(timecred_answer(1, 2, 3, 313)));
	EXPECT_EQ(first.status, 0);
	EXPECT_EQ(first.consumed, c.left_at);
	const run_result second = run_program(CREDTIME_PATH, {.stdin_fd = file});
	EXPECT_EQ(second.out, as_written(credtime_answer(313, 5, 1, 2, 3)));
	EXPECT_EQ(second.status, 0);
	EXPECT_EQ(second.err, "");
	close(file);
}

// A program reads up to 64 KiB at a time.
constexpr std::size_t read_ahead = 65536;

// clang-format off
INSTANTIATE_TEST_SUITE_P(OneFile, InTurn, testing::Values(
	in_turn_case{"a_line_each", "5 1 2 3\n313 5\n", 7},
	in_turn_case{"all_on_one_line", "5 1 2 3 313 5", 7},
	in_turn_case{"line_ends_of_cr_lf", "5 1 2 3\r\n313 5\r\n", 7},
	// Windows' text mode reads each CR LF as one line end: the file is left
	// past both bytes all the same.
	in_turn_case{"a_reply_a_line_of_cr_lf", "5\r\n1\r\n2\r\n3\r\n313\r\n5\r\n", 10},
	// timecred's read ends within credtime's first reply, "31|3".
	in_turn_case{"read_ahead_ends_amid_the_next_reply",
	             "5 1 2 3\n" + std::string(read_ahead - 10, ' ') + "313 5\n", 7},
	// timecred's own last replies come in a second read.
	in_turn_case{"replies_across_two_reads",
	             std::string(read_ahead - 3, '\n') + "5 1 2 3\n313 5\n", read_ahead - 3 + 7}
), [](const testing::TestParamInfo<in_turn_case> &info) { return std::string(info.param.name); });
// clang-format on

} // namespace
