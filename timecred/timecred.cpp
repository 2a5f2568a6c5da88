// SPDX-License-Identifier: ISC
#include "timecred/timecred.h"

namespace timecred {

using namespace text;

// The seconds are added as they stand, not scaled by the rate: they count
// the credits left over after the whole minutes.  Sixteen-bit factors cannot
// take 64 bits anywhere near overflow.
std::int64_t credits_for(std::int16_t rate, std::int16_t hours, std::int16_t minutes,
                         std::int16_t seconds)
{
	const std::int64_t per_minute = rate;
	return hours * per_minute * 60 + minutes * per_minute + seconds;
}

int run(console::dialogue &con)
{
	// A reply that holds no number leaves its field as it stands.
	std::int16_t rate = 0;
	std::int16_t hours = 0;
	std::int16_t minutes = 0;
	std::int16_t seconds = 0;

	clear_screen(con);
	write_text(con, ask_rate);
	read_int16(con, rate);
	write_text(con, ask_hours);
	read_int16(con, hours);
	write_text(con, ask_minutes);
	read_int16(con, minutes);
	write_text(con, ask_seconds);
	read_int16(con, seconds);

	write_text(con, tell_time, hours, minutes, seconds);
	write_text(con, tell_credits, credits_for(rate, hours, minutes, seconds));

	return close_dialogue(con, "timecred") ? 0 : 1;
}

} // namespace timecred
