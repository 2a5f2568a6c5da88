// SPDX-License-Identifier: ISC
#include "credtime/credtime.h"

namespace credtime {

using namespace text;

// An hour costs a multiple of 60 credits, never -1, so no quotient here can
// leave 32 bits; the remainders are smaller than their divisors, so minutes
// and seconds fit 16 bits.
time_span time_for(std::int32_t credits, std::int16_t rate)
{
	const std::int32_t hour_cost = 60 * rate;
	const std::int32_t rest = credits % hour_cost;
	return {credits / hour_cost, static_cast<std::int16_t>(rest / rate),
	        static_cast<std::int16_t>(rest % rate)};
}

int run(console::dialogue &con)
{
	// A reply that holds no number leaves its field as it stands.
	std::int32_t credits = 0;
	std::int16_t rate = 0;

	clear_screen(con);
	write_text(con, ask_credits);
	read_int32(con, credits);
	write_text(con, ask_rate);
	read_int16(con, rate);
	write_text(con, tell_replies, credits, rate);

	// Both divisions would be by zero: say so, and fail, so that a script
	// can tell that no time follows.
	const bool answered = rate != 0;
	if (answered) {
		const time_span time = time_for(credits, rate);
		write_text(con, tell_time, time.hours, time.minutes, time.seconds);
	} else {
		write_text(con, tell_no_rate);
	}

	const bool all_went_well = close_dialogue(con, "credtime");
	return answered && all_went_well ? 0 : 1;
}

} // namespace credtime
