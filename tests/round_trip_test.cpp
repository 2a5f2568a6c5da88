// SPDX-License-Identifier: ISC
// Time to credits and back again gives the time that was put in, for every
// time whose minutes are under 60 and whose seconds are under the rate.  At
// a negative rate the credits are negative, and so must the seconds be: a
// remainder takes the sign of the credits, so the seconds run from 0 down to
// one above the rate.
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
	const int sign = rate < 0 ? -1 : 1;
	const int most = sign * rate - 1; // the largest seconds, as a magnitude
	// Every seconds value for small rates; the ends and a few between for large.
	const int seconds_step = most < 60 ? 1 : most / 7;
	for (int hours = 0; hours <= std::numeric_limits<std::int16_t>::max(); hours += 97) {
		for (int minutes = 0; minutes < 60; ++minutes) {
			for (int seconds = 0; seconds <= most; seconds += seconds_step) {
				for (const int s : {sign * seconds, sign * most}) {
					const std::int64_t credits = timecred::credits_for(
					    rate, static_cast<std::int16_t>(hours),
					    static_cast<std::int16_t>(minutes),
					    static_cast<std::int16_t>(s));
					if (credits > std::numeric_limits<std::int32_t>::max() ||
					    credits < std::numeric_limits<std::int32_t>::min())
						continue;
					const credtime::time_span back = credtime::time_for(
					    static_cast<std::int32_t>(credits), rate);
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

INSTANTIATE_TEST_SUITE_P(Rates, RoundTrip,
                         testing::Values<std::int16_t>(1, 2, 7, 60, 1000, 32767, -1, -2, -7, -60,
                                                       -1000, -32768));

} // namespace
