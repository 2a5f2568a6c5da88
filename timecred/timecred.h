// SPDX-License-Identifier: ISC
#ifndef TIMECRED_H
#define TIMECRED_H

#include "console/console_dialogue.h"

#include <cstdint>

// The credits that a time allowance is worth at a rate of credits per
// minute: 60 x hours x rate + minutes x rate + seconds, exactly.
std::int64_t credits_for(std::int16_t rate, std::int16_t hours, std::int16_t minutes,
                         std::int16_t seconds);

// The whole dialogue of timecred; returns the exit status.
int timecred(console::dialogue &con);

#endif
