// SPDX-License-Identifier: ISC
// Runs both programs' whole dialogues on arbitrary replies, with the output
// kept in memory, and checks that each shows all its prompts in order and
// ends as it should.
#include "credtime/credtime.h"
#include "expected_dialogue.h"
#include "memory_platform.h"
#include "timecred/timecred.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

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
template <std::size_t N>
std::size_t find_in_order(std::string_view out, const std::string_view (&texts)[N],
                          std::size_t at = 0)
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	static console::dialogue con;
	const std::size_t piece = size == 0 ? 0 : data[0] % 8;

	const memory_platform::setup replies{
	    .input = std::string_view(reinterpret_cast<const char *>(data), size),
	    .read_piece = piece};
	memory_platform::open(con, replies);
	int status = timecred(con);
	std::string_view out = memory_platform::written();
	check(out.starts_with(timecred_questions[0]), "timecred", "no first prompt", out);
	check(find_in_order(out, timecred_result, find_in_order(out, timecred_questions)) ==
	          out.size(),
	      "timecred", "texts out of order", out);
	check(status == 0, "timecred", "status not 0", out);

	memory_platform::open(con, replies);
	status = credtime(con);
	out = memory_platform::written();
	check(out.starts_with(credtime_questions[0]), "credtime", "no first prompt", out);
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
	}
	return 0;
}
