// SPDX-License-Identifier: ISC
//
// timecred end to end, the built program through the platform's runner:
// its fields' widths, its arithmetic and its texts, and a few replies that
// show it reads by the shared rules (tests/console_test.cpp holds them).
#include "run_program.h"
#include "tested_platform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Timecred : public testing::TestWithParam<dialogue_case> {};

TEST_P(Timecred, WritesExactly)
{
	expect_dialogue(timecred_program.path, GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Dialogues, Timecred, testing::Values(
	dialogue_case{"four_replies_on_one_line", "5 1 2 3\n", timecred_answer(1, 2, 3, 313)},
	dialogue_case{"one_reply_a_line", "5\n1\n2\n3\n", timecred_answer(1, 2, 3, 313)},
	dialogue_case{"replies_spread_over_lines", "  +5 1\n\n\n\t2\r\n  3", timecred_answer(1, 2, 3, 313)},
	dialogue_case{"half_hours", "10 2 30 0\n", timecred_answer(2, 30, 0, 1500)},
	dialogue_case{"seconds_are_not_scaled", "5 1 2 7\n", timecred_answer(1, 2, 7, 317)},
	dialogue_case{"rate_zero_leaves_seconds", "0 5 5 5\n", timecred_answer(5, 5, 5, 5)},
	dialogue_case{"negative_hours", "5 -1 0 0\n", timecred_answer(-1, 0, 0, -300)},
	dialogue_case{"large_in_32_bits", "1000 1000 0 0\n", timecred_answer(1000, 0, 0, 60000000)},
	dialogue_case{"beyond_32_bits_is_exact", "32767 32767 0 0\n", timecred_answer(32767, 0, 0, 64420577340)},
	dialogue_case{"most_negative_everything", "-32768 -32768 -32768 -32768\n",
	              timecred_answer(-32768, -32768, -32768, 65498218496)},
	dialogue_case{"hours_narrowed_to_16_bits", "5 70000 0 0\n", timecred_answer(4464, 0, 0, 1339200)},
	dialogue_case{"failed_read_fails_the_rest", "5 1 x 3\n", timecred_answer(1, 0, 0, 300)},
	// A sign is consumed even when no digit follows: the next question
	// takes what stands after it.  The rate keeps its start, 0.
	dialogue_case{"sign_then_blank", "- 5 1 2 3\n", timecred_answer(5, 1, 2, 2)},
	dialogue_case{"no_input", "", timecred_answer(0, 0, 0, 0)},
	// Eight bytes that the reading takes as one word, none of them white
	// space: the built program skips white space by the shared word path.
	dialogue_case{"eight_underscores", "________1 2 3 4\n", timecred_answer(0, 0, 0, 0)},
	// The last reply is the only byte of the second read, and the end of
	// input follows a full buffer of older bytes.
	dialogue_case{"end_right_after_a_full_buffer",
	              "59 1 2" + std::string(tested_platform::read_ahead - 6, ' ') + "3",
	              timecred_answer(1, 2, 3, 3661)}
), table::by_name{});
// clang-format on

TEST(Timecred, IgnoresArguments)
{
	const run_result r =
	    run_program(timecred_program.path, {.input = "5 1 2 3\n", .args = {"--help"}});
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	EXPECT_EQ(r.out, as_written(timecred_answer(1, 2, 3, 313)));
	EXPECT_EQ(r.status, 0);
}

} // namespace
