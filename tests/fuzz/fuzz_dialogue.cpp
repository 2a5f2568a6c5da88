// Runs both programs' whole dialogues on arbitrary replies, with the output
// kept in memory, and checks that each shows all its prompts in order and
// ends as it should.
#include "credtime/credtime.h"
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

// Every text in order, each after the one before; returns where the last ends.
template <std::size_t N>
std::size_t find_in_order(std::string_view out, const std::string_view (&texts)[N])
{
	std::size_t at = 0;
	for (const std::string_view text : texts) {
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

	console::open_memory(con, data, size, piece);
	int status = timecred(con);
	std::string_view out(con.out_buf, con.out_len);
	static constexpr std::string_view timecred_texts[] = {
	    "\nWhat is your Credit Cunsumption Rate? ",
	    "\nHow Many Hours Do You Wish to Give? ",
	    "\nHow Many Mins Do You Wish to Give? ",
	    "\nHow Many Secs Do You Wish to Give? ",
	    "\n ",
	    " Hours ",
	    " Mins ",
	    " Secs is ",
	    " credits.\n\n"};
	check(out.starts_with(timecred_texts[0]), "timecred", "no first prompt", out);
	check(find_in_order(out, timecred_texts) == out.size(), "timecred", "texts out of order",
	      out);
	check(status == 0, "timecred", "status not 0", out);

	console::open_memory(con, data, size, piece);
	status = credtime(con);
	out = std::string_view(con.out_buf, con.out_len);
	static constexpr std::string_view credtime_texts[] = {
	    "\nHow Many Credits? ", "\nConsumption Rate? ", "Credits being ", ": Rate: "};
	check(out.starts_with(credtime_texts[0]), "credtime", "no first prompt", out);
	check(find_in_order(out, credtime_texts) != std::string_view::npos, "credtime",
	      "prompts out of order", out);
	static constexpr std::string_view no_rate = "\nNo time can be worked out at a rate of 0.";
	if (out.ends_with(no_rate)) {
		check(out.ends_with(": Rate: 0" + std::string(no_rate)), "credtime",
		      "refused a rate", out);
		check(status == 1, "credtime", "status not 1 at rate 0", out);
	} else {
		static constexpr std::string_view time_texts[] = {
		    "\nHours: ", "\nMins : ", "\nSecs : "};
		check(find_in_order(out, time_texts) != std::string_view::npos, "credtime",
		      "no time shown", out);
		check(ends_with_number(out, "\nSecs : "), "credtime", "does not end on the seconds",
		      out);
		check(status == 0, "credtime", "status not 0", out);
	}
	return 0;
}
