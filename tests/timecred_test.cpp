#include "expected_dialogue.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Timecred : public testing::TestWithParam<dialogue_case> {};

TEST_P(Timecred, WritesExactly)
{
	expect_dialogue(TIMECRED_PATH, GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Dialogues, Timecred, testing::Values(
	dialogue_case{"four_replies_on_one_line", "5 1 2 3\n", timecred_answer("1 Hours 2 Mins 3 Secs", "313")},
	dialogue_case{"one_reply_a_line", "5\n1\n2\n3\n", timecred_answer("1 Hours 2 Mins 3 Secs", "313")},
	dialogue_case{"replies_spread_over_lines", "  +5 1\n\n\n\t2\r\n  3", timecred_answer("1 Hours 2 Mins 3 Secs", "313")},
	dialogue_case{"half_hours", "10 2 30 0\n", timecred_answer("2 Hours 30 Mins 0 Secs", "1500")},
	dialogue_case{"seconds_are_not_scaled", "5 1 2 7\n", timecred_answer("1 Hours 2 Mins 7 Secs", "317")},
	dialogue_case{"rate_zero_leaves_seconds", "0 5 5 5\n", timecred_answer("5 Hours 5 Mins 5 Secs", "5")},
	dialogue_case{"negative_hours", "5 -1 0 0\n", timecred_answer("-1 Hours 0 Mins 0 Secs", "-300")},
	dialogue_case{"large_in_32_bits", "1000 1000 0 0\n", timecred_answer("1000 Hours 0 Mins 0 Secs", "60000000")},
	dialogue_case{"beyond_32_bits_is_exact", "32767 32767 0 0\n", timecred_answer("32767 Hours 0 Mins 0 Secs", "64420577340")},
	dialogue_case{"most_negative_everything", "-32768 -32768 -32768 -32768\n",
	              timecred_answer("-32768 Hours -32768 Mins -32768 Secs", "65498218496")},
	dialogue_case{"hours_narrowed_to_16_bits", "5 70000 0 0\n", timecred_answer("4464 Hours 0 Mins 0 Secs", "1339200")},
	dialogue_case{"saturated_reply_leaves_a_digit", "5 99999999999 0\n", timecred_answer("-1 Hours 9 Mins 0 Secs", "-255")},
	dialogue_case{"failed_read_fails_the_rest", "5 1 x 3\n", timecred_answer("1 Hours 0 Mins 0 Secs", "300")},
	dialogue_case{"not_a_number_at_all", "abc\n", timecred_answer("0 Hours 0 Mins 0 Secs", "0")},
	dialogue_case{"end_of_input_midway", "5 1", timecred_answer("1 Hours 0 Mins 0 Secs", "300")},
	dialogue_case{"no_input", "", timecred_answer("0 Hours 0 Mins 0 Secs", "0")}
), [](const testing::TestParamInfo<dialogue_case> &info) { return std::string(info.param.name); });
// clang-format on

TEST(Timecred, IgnoresArguments)
{
	const run_result r = run_program(TIMECRED_PATH, {.input = "5 1 2 3\n", .args = {"--help"}});
	EXPECT_EQ(r.out, as_written(timecred_answer("1 Hours 2 Mins 3 Secs", "313")));
	EXPECT_EQ(r.status, 0);
}

} // namespace
