// SPDX-License-Identifier: ISC
// Runs both programs' whole dialogues on arbitrary replies, with the output
// kept in memory, and checks that each shows all its prompts in order, ends
// as it should, and shows the right numbers: timecred the credits that the
// replies, as the reader reads them, are worth; credtime a time that adds up
// to the credits it repeats, in the range its rate gives.
#include "credtime/credtime.h"
#include "expected/credtime.h"
#include "expected/timecred.h"
#include "memory_platform.h"
#include "timecred/timecred.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The pieces of the texts around the numbers they show.
const std::vector<std::string> timecred_result =
    pieces(std::string(timecred::text::tell_time) + timecred::text::tell_credits);
const std::vector<std::string> credtime_echo = pieces(credtime::text::tell_replies);
const std::vector<std::string> credtime_time = pieces(credtime::text::tell_time);
constexpr std::string_view credtime_no_rate = credtime::text::tell_no_rate;

void check(bool ok, const char *program, const char *what, std::string_view out)
{
	if (!ok) {
		(void)std::fprintf(stderr, "%s: %s; output:\n%.*s\n", program, what,
		                   static_cast<int>(out.size()), out.data());
		std::abort();
	}
}

// Every text in order from at, each after the one before; returns where the
// last ends, or npos.
template <typename Texts>
std::size_t find_in_order(std::string_view out, const Texts &texts, std::size_t at = 0)
{
	for (const std::string_view text : texts) {
		if (at == std::string_view::npos)
			return at;
		at = out.find(text, at);
		if (at == std::string_view::npos)
			return at;
		at += text.size();
	}
	return at;
}

// The number that follows `before`, where it first stands from `at` on.
std::int64_t number_after(std::string_view out, std::string_view before, std::size_t at = 0)
{
	at = out.find(before, at);
	if (at == std::string_view::npos)
		return INT64_MIN;
	const std::string rest(out.substr(at + before.size()));
	return std::strtoll(rest.c_str(), nullptr, 10);
}

bool ends_with_number(std::string_view out, std::string_view before)
{
	const std::size_t at = out.rfind(before);
	if (at == std::string_view::npos)
		return false;
	std::string_view number = out.substr(at + before.size());
	if (!number.empty() && number.front() == '-')
		number.remove_prefix(1);
	return !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
}

// What timecred must answer: its texts in order after its questions, the
// time that the replies give, as the reader alone reads them, and the
// credits it is worth.
void timecred_answers(const memory_platform::setup &replies, std::string_view out, int status)
{
	check(find_in_order(out, timecred_result, find_in_order(out, timecred_questions)) ==
	          out.size(),
	      "timecred", "texts out of order", out);
	check(status == 0, "timecred", "status not 0", out);
	const std::string shown(out);
	static console::dialogue again;
	memory_platform::open(again, replies);
	std::int16_t fields[4] = {0, 0, 0, 0};
	for (std::int16_t &field : fields)
		console::read_int16(again, field);
	const std::int64_t rate = fields[0];
	const std::size_t answer = shown.rfind(timecred_result[0]);
	check(number_after(shown, timecred_result[0], answer) == fields[1] &&
	          number_after(shown, timecred_result[1], answer) == fields[2] &&
	          number_after(shown, timecred_result[2], answer) == fields[3],
	      "timecred", "the time shown is not the replies", shown);
	check(number_after(shown, timecred_result[3], answer) ==
	          (fields[1] * 60 + fields[2]) * rate + fields[3],
	      "timecred", "wrong credits", shown);
}

// What credtime must answer: the credits and rate repeated after its
// questions, then a refusal of a rate of 0 with status 1, or a time that
// adds up to the credits, in the range that its rate gives.
void credtime_answers(const memory_platform::setup & /*replies*/, std::string_view out, int status)
{
	check(find_in_order(out, credtime_echo, find_in_order(out, credtime_questions)) !=
	          std::string_view::npos,
	      "credtime", "prompts out of order", out);
	if (out.ends_with(credtime_no_rate)) {
		check(out.ends_with(std::string(credtime_echo[1]) + "0" +
		                    std::string(credtime_no_rate)),
		      "credtime", "refused a rate", out);
		check(status == 1, "credtime", "status not 1 at rate 0", out);
	} else {
		check(find_in_order(out, credtime_time) != std::string_view::npos, "credtime",
		      "no time shown", out);
		check(ends_with_number(out, credtime_time[2]), "credtime",
		      "does not end on the seconds", out);
		check(status == 0, "credtime", "status not 0", out);
		const std::int64_t credits = number_after(out, credtime_echo[0]);
		const std::int64_t credit_rate = number_after(out, credtime_echo[1]);
		const std::int64_t hours = number_after(out, credtime_time[0]);
		const std::int64_t minutes = number_after(out, credtime_time[1]);
		const std::int64_t seconds = number_after(out, credtime_time[2]);
		check((hours * 60 + minutes) * credit_rate + seconds == credits, "credtime",
		      "the time does not add up to the credits", out);
		// A remainder takes the sign of what was divided: the seconds that
		// of the credits, the minutes that of the credits over the rate.
		const auto sign_of = [](std::int64_t n) { return n < 0 ? -1 : n > 0 ? 1 : 0; };
		const int minutes_sign = sign_of(credits) * sign_of(credit_rate);
		check(minutes > -60 && minutes < 60 && sign_of(minutes) * minutes_sign >= 0 &&
		          sign_of(seconds) * sign_of(credits) >= 0 &&
		          seconds * seconds < credit_rate * credit_rate,
		      "credtime", "minutes or seconds out of their range", out);
	}
}

// Each program of the list, its routine, its expected texts and what it
// must answer (PROGRAM_answers above), made by the build from its list.
struct fuzzed_program {
	const char *name;
	int (*routine)(console::dialogue &con);
	const expected_dialogue &expected;
	void (*answers)(const memory_platform::setup &replies, std::string_view out, int status);
};

#include "fuzzed_programs.h"

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	static console::dialogue con;
	const std::size_t piece = size == 0 ? 0 : data[0] % 8;
	const memory_platform::setup replies{
	    .input = std::string_view(reinterpret_cast<const char *>(data), size),
	    .read_piece = piece};
	for (const fuzzed_program &prog : fuzzed_programs) {
		memory_platform::open(con, replies);
		const int status = prog.routine(con);
		const std::string_view out = memory_platform::written();
		check(out.starts_with(prog.expected.questions.front()), prog.name,
		      "no first prompt", out);
		prog.answers(replies, out, status);
	}
	return 0;
}
