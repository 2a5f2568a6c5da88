// SPDX-License-Identifier: ISC
//
// credtime end to end, the built program through the platform's runner:
// its fields' widths, its arithmetic, its texts and its status at a rate
// of 0, and a few replies that show it reads by the shared rules.
#include "run_program.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the credtime program on scripted replies and compares its dialogue with texts built from
// the numbers each row expects. A row pairs the input with the replies as stored, after any
// wrapping or narrowing, and the resulting time; rows whose rate ends as 0 expect exit status 1.
// The times are written out as literals, not taken from time_for, so a wrong division shows up as
// a mismatch.
class Credtime : public testing::TestWithParam<dialogue_case> {};

// Signs follow truncating division: for 313 at -5 an hour costs -300, giving -1 hour and 13 left,
// then -2 minutes and 3 seconds, so the seconds keep the sign of the credits.
TEST_P(Credtime, WritesExactly)
{
	expect_dialogue(credtime_program.path, GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Dialogues, Credtime, testing::Values(
	dialogue_case{"one_reply_a_line", "313\n5\n", credtime_answer(313, 5, 1, 2, 3)},
	dialogue_case{"both_on_one_line", "313 5", credtime_answer(313, 5, 1, 2, 3)},
	dialogue_case{"half_hours", "1500 10\n", credtime_answer(1500, 10, 2, 30, 0)},
	dialogue_case{"left_over_credits", "317 5\n", credtime_answer(317, 5, 1, 3, 2)},
	dialogue_case{"last_minute", "59 1\n", credtime_answer(59, 1, 0, 59, 0)},
	dialogue_case{"last_second", "3599 60\n", credtime_answer(3599, 60, 0, 59, 59)},
	dialogue_case{"no_credits", "0 7\n", credtime_answer(0, 7, 0, 0, 0)},
	dialogue_case{"negative_credits", "-313 5\n", credtime_answer(-313, 5, -1, -2, -3)},
	dialogue_case{"negative_rate", "313 -5\n", credtime_answer(313, -5, -1, -2, 3)},
	dialogue_case{"hours_beyond_16_bits", "2000000 1\n", credtime_answer(2000000, 1, 33333, 20, 0)},
	dialogue_case{"most_credits", "2147483647 1\n", credtime_answer(2147483647, 1, 35791394, 7, 0)},
	dialogue_case{"least_credits_negative_rate", "-2147483648 -1\n",
	              credtime_answer(-2147483648, -1, 35791394, 8, 0)},
	dialogue_case{"widest_rate", "2147483647 -32768\n",
	              credtime_answer(2147483647, -32768, -1092, -15, 32767)},
	dialogue_case{"eleven_nines_last_answers_rate", "99999999999\n",
	              credtime_answer(2147483647, 9, 3976821, 34, 1)},
	dialogue_case{"credits_wrap_at_32_bits", "3000000000 1000\n",
	              credtime_answer(-1294967296, 1000, -21582, -47, -296)},
	dialogue_case{"rate_narrowed_to_16_bits", "70000 70000\n", credtime_answer(70000, 4464, 0, 15, 3040)},
	// A sign is consumed even when no digit follows: the rate takes what
	// stands after it, and the credits keep their start, 0.
	dialogue_case{"sign_then_blank", "- 5\n", credtime_answer(0, 5, 0, 0, 0)},
	// Eight bytes that the reading takes as one word, none of them white
	// space: the built program skips white space by the shared word path.
	dialogue_case{"eight_underscores", "________313 5\n", credtime_no_time(0), 1},
	dialogue_case{"rate_zero", "313 0\n", credtime_no_time(313), 1},
	dialogue_case{"rate_narrowed_to_zero", "313 65536\n", credtime_no_time(313), 1},
	dialogue_case{"rate_not_a_number", "313 x5\n", credtime_no_time(313), 1},
	dialogue_case{"no_input", "", credtime_no_time(0), 1}
), table::by_name{});
// clang-format on

TEST(Credtime, IgnoresArguments)
{
	// main takes no parameters, so "-h" must neither change the dialogue nor be taken as a reply.
	const run_result r =
	    run_program(credtime_program.path, {.input = "313 5", .args = {"-h", "x"}});
	// This has to come before the checks: GTEST_SKIP returns from the test, so a skipped run's
	// output and status are not compared.
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	EXPECT_EQ(r.out, as_written(credtime_answer(313, 5, 1, 2, 3)));
	// run returns 0 only when the rate is not 0 and close_dialogue succeeds.
	EXPECT_EQ(r.status, 0);
}

} // namespace
