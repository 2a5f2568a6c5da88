// SPDX-License-Identifier: ISC
// Time to credits and back again gives the time that was put in, for every
// time whose minutes are under 60 and whose seconds are under the rate.
#include "credtime/credtime.h"
#include "timecred/timecred.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

class RoundTrip : public testing::TestWithParam<std::int16_t> {};

TEST_P(RoundTrip, CreditsGiveBackTheTime)
{
	const std::int16_t rate = GetParam();
	// Every seconds value for small rates; the ends and a few between for large.
	const int seconds_step = rate <= 60 ? 1 : rate / 7;
	for (int hours = 0; hours <= std::numeric_limits<std::int16_t>::max(); hours += 97) {
		for (int minutes = 0; minutes < 60; ++minutes) {
			for (int seconds = 0; seconds < rate; seconds += seconds_step) {
				for (const int s : {seconds, rate - 1}) {
					const std::int64_t credits =
					    credits_for(rate, static_cast<std::int16_t>(hours),
					                static_cast<std::int16_t>(minutes),
					                static_cast<std::int16_t>(s));
					if (credits > std::numeric_limits<std::int32_t>::max())
						continue;
					const time_span back =
					    time_for(static_cast<std::int32_t>(credits), rate);
					ASSERT_EQ(back.hours, hours)
					    << "credits " << credits << " rate " << rate;
					ASSERT_EQ(back.minutes, minutes)
					    << "credits " << credits << " rate " << rate;
					ASSERT_EQ(back.seconds, s)
					    << "credits " << credits << " rate " << rate;
				}
			}
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Rates, RoundTrip, testing::Values<std::int16_t>(1, 2, 7, 60, 1000, 32767));

} // namespace
