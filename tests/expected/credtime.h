// SPDX-License-Identifier: ISC
// credtime's dialogue as the tests expect it.
#ifndef EXPECTED_CREDTIME_H
#define EXPECTED_CREDTIME_H

#include "credtime/credtime.h"
#include "expected_dialogue.h"

#include <string>

inline const std::vector<std::string_view> credtime_questions = {credtime::text::ask_credits,
                                                                 credtime::text::ask_rate};

// The whole output for the replies as read and the time.
inline std::string credtime_answer(long long credits, long long rate, long long hours,
                                   long long minutes, long long seconds)
{
	return joined(credtime_questions) + filled(credtime::text::tell_replies, {credits, rate}) +
	       filled(credtime::text::tell_time, {hours, minutes, seconds});
}

// The whole output at a rate of 0.
inline std::string credtime_no_time(long long credits)
{
	return joined(credtime_questions) + filled(credtime::text::tell_replies, {credits, 0}) +
	       credtime::text::tell_no_rate;
}

inline const expected_dialogue credtime_expected = {credtime_questions, "313 5\n",
                                                    credtime_answer(313, 5, 1, 2, 3)};

#endif
