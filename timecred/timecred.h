// SPDX-License-Identifier: ISC
#ifndef TIMECRED_H
#define TIMECRED_H

#include "console/console_dialogue.h"

#include <cstdint>

// timecred's own names, apart from every other program's: the tests take every
// program into one build.
namespace timecred {

// timecred's texts, in the order it writes them; the tests build the
// dialogue that they expect from these.
namespace text {
// "Cunsumption" is the prompt's spelling as users have always seen it, and
// scripts may match it: it stays.
inline constexpr char ask_rate[] = "\nWhat is your Credit Cunsumption Rate? ";
inline constexpr char ask_hours[] = "\nHow Many Hours Do You Wish to Give? ";
inline constexpr char ask_minutes[] = "\nHow Many Mins Do You Wish to Give? ";
inline constexpr char ask_seconds[] = "\nHow Many Secs Do You Wish to Give? ";
inline constexpr char tell_time[] = "\n %d Hours %d Mins %d Secs is ";
inline constexpr char tell_credits[] = "%ld credits.\n\n";
} // namespace text

// The credits that a time allowance is worth at a rate of credits per
// minute: 60 x hours x rate + minutes x rate + seconds, exactly.
std::int64_t credits_for(std::int16_t rate, std::int16_t hours, std::int16_t minutes,
                         std::int16_t seconds);

// The whole dialogue of timecred; returns the exit status.
int run(console::dialogue &con);

} // namespace timecred

#endif
