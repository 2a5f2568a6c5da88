// SPDX-License-Identifier: ISC
// timecred's dialogue as the tests expect it.
#ifndef EXPECTED_TIMECRED_H
#define EXPECTED_TIMECRED_H

#include "expected_dialogue.h"
#include "timecred/timecred.h"

#include <string>

inline const std::vector<std::string_view> timecred_questions = {
    timecred::text::ask_rate, timecred::text::ask_hours, timecred::text::ask_minutes,
    timecred::text::ask_seconds};

// The whole output for the time as read and the credits.
inline std::string timecred_answer(long long hours, long long minutes, long long seconds,
                                   long long credits)
{
	return joined(timecred_questions) +
	       filled(timecred::text::tell_time, {hours, minutes, seconds}) +
	       filled(timecred::text::tell_credits, {credits});
}

inline const expected_dialogue timecred_expected = {timecred_questions, "5 1 2 3\n",
                                                    timecred_answer(1, 2, 3, 313)};

#endif
