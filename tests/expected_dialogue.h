// SPDX-License-Identifier: ISC
//
// Every text that the programs write, as the tests expect it, and the whole
// dialogues built from them.  The tests take their texts from here alone.
#ifndef EXPECTED_DIALOGUE_H
#define EXPECTED_DIALOGUE_H

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

inline constexpr std::string_view timecred_questions[] = {
    "\nWhat is your Credit Cunsumption Rate? ",
    "\nHow Many Hours Do You Wish to Give? ",
    "\nHow Many Mins Do You Wish to Give? ",
    "\nHow Many Secs Do You Wish to Give? ",
};
// The answer: hours, minutes, seconds and credits, each after its piece.
inline constexpr std::string_view timecred_result[] = {"\n ", " Hours ", " Mins ", " Secs is ",
                                                       " credits.\n\n"};

inline constexpr std::string_view credtime_questions[] = {"\nHow Many Credits? ",
                                                          "\nConsumption Rate? "};
// The replies repeated: credits and rate, each after its piece.
inline constexpr std::string_view credtime_echo[] = {"Credits being ", ": Rate: "};
// The time: hours, minutes and seconds, each after its piece.
inline constexpr std::string_view credtime_time[] = {"\nHours: ", "\nMins : ", "\nSecs : "};
inline constexpr std::string_view credtime_no_rate = "\nNo time can be worked out at a rate of 0.";

// The texts one after another.
template <std::size_t N>
std::string joined(const std::string_view (&texts)[N])
{
	std::string all;
	for (const std::string_view text : texts)
		all += text;
	return all;
}

// Each number after its piece; a piece beyond the numbers ends the text.
template <std::size_t N>
std::string filled(const std::string_view (&pieces)[N], std::initializer_list<long long> numbers)
{
	std::string all;
	std::size_t i = 0;
	for (const long long number : numbers)
		all += std::string(pieces[i++]) + std::to_string(number);
	for (; i < N; ++i)
		all += pieces[i];
	return all;
}

// timecred's whole output for the time as read and the credits.
inline std::string timecred_answer(long long hours, long long minutes, long long seconds,
                                   long long credits)
{
	return joined(timecred_questions) +
	       filled(timecred_result, {hours, minutes, seconds, credits});
}

// credtime's whole output for the replies as read and the time.
inline std::string credtime_answer(long long credits, long long rate, long long hours,
                                   long long minutes, long long seconds)
{
	return joined(credtime_questions) + filled(credtime_echo, {credits, rate}) +
	       filled(credtime_time, {hours, minutes, seconds});
}

// credtime's whole output at a rate of 0.
inline std::string credtime_no_time(long long credits)
{
	return joined(credtime_questions) + filled(credtime_echo, {credits, 0}) +
	       std::string(credtime_no_rate);
}

#endif
