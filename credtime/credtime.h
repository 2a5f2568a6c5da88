// SPDX-License-Identifier: ISC
#ifndef CREDTIME_H
#define CREDTIME_H

#include "console/console_dialogue.h"

#include <cstdint>

// credtime's own names, apart from every other program's: the tests take every
// program into one build.
namespace credtime {

// credtime's texts, in the order it writes them; the tests build the
// dialogue that they expect from these.
namespace text {
inline constexpr char ask_credits[] = "\nHow Many Credits? ";
inline constexpr char ask_rate[] = "\nConsumption Rate? ";
inline constexpr char tell_replies[] = "Credits being %ld: Rate: %d";
inline constexpr char tell_time[] = "\nHours: %d\nMins : %d\nSecs : %d";
inline constexpr char tell_no_rate[] = "\nNo time can be worked out at a rate of 0.";
} // namespace text

struct time_span {
	std::int32_t hours;
	std::int16_t minutes;
	std::int16_t seconds; // the credits left after the whole minutes
};

// The time that credits last at a rate of credits per minute, which must not
// be 0.  Division truncates toward zero and each remainder takes the sign of
// the credits, so credits = (60 x hours + minutes) x rate + seconds exactly.
time_span time_for(std::int32_t credits, std::int16_t rate);

// The whole dialogue of credtime; returns the exit status.
int run(console::dialogue &con);

} // namespace credtime

#endif
