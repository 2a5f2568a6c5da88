// SPDX-License-Identifier: ISC
// timecred's dialogue as the tests expect it, written apart from the
// program's own texts, so that a change to one of them fails here too.
#ifndef EXPECTED_TIMECRED_H
#define EXPECTED_TIMECRED_H

#include "expected_dialogue.h"

#include <string>

inline const std::vector<std::string_view> timecred_questions = {
    "\nWhat is your Credit Cunsumption Rate? ", "\nHow Many Hours Do You Wish to Give? ",
    "\nHow Many Mins Do You Wish to Give? ", "\nHow Many Secs Do You Wish to Give? "};

// The whole output for the time as read and the credits.
inline std::string timecred_answer(long long hours, long long minutes, long long seconds,
                                   long long credits)
{
	return joined(timecred_questions) +
	       filled("\n %d Hours %d Mins %d Secs is ", {hours, minutes, seconds}) +
	       filled("%ld credits.\n\n", {credits});
}

inline const expected_dialogue timecred_expected = {timecred_questions, "5 1 2 3\n",
                                                    timecred_answer(1, 2, 3, 313)};

#endif
