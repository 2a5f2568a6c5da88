// SPDX-License-Identifier: ISC
// credtime's dialogue as the tests expect it, written apart from the
// program's own texts, so that a change to one of them fails here too.
#ifndef EXPECTED_CREDTIME_H
#define EXPECTED_CREDTIME_H

#include "expected_dialogue.h"

#include <string>

inline const std::vector<std::string_view> credtime_questions = {"\nHow Many Credits? ",
                                                                 "\nConsumption Rate? "};
inline constexpr char credtime_replies[] = "Credits being %ld: Rate: %d";

// The whole output for the replies as read and the time.
inline std::string credtime_answer(long long credits, long long rate, long long hours,
                                   long long minutes, long long seconds)
{
	return joined(credtime_questions) + filled(credtime_replies, {credits, rate}) +
	       filled("\nHours: %d\nMins : %d\nSecs : %d", {hours, minutes, seconds});
}

// The whole output at a rate of 0.
inline std::string credtime_no_time(long long credits)
{
	return joined(credtime_questions) + filled(credtime_replies, {credits, 0}) +
	       "\nNo time can be worked out at a rate of 0.";
}

inline const expected_dialogue credtime_expected = {credtime_questions, "313 5\n",
                                                    credtime_answer(313, 5, 1, 2, 3)};

#endif
