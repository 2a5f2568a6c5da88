// SPDX-License-Identifier: ISC
//
// The console dialogue shared by timecred and credtime: blank the screen,
// write prompts and results, and read typed integer replies by one exact
// set of rules.
//
// Everything goes through a `dialogue`: one input stream and one output
// stream with buffers of their own, so that no heap is needed and the
// programs stay free of stdio's and iostreams' start-up costs.  The bytes
// move through console/platform.h, and nothing else.
//
// Once a read or a write has failed, the dialogue is over: later reads store
// nothing and report no number at once, later writes are dropped.  A program
// therefore asks only once, at the end, whether all went well.
#ifndef CONSOLE_DIALOGUE_H
#define CONSOLE_DIALOGUE_H

#include "console/platform.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace console {

struct dialogue {
	int in_fd;
	const unsigned char *next; // first byte not yet consumed
	const unsigned char *end;  // one past the last byte at hand
	bool in_ended;             // the end of input was seen: never read again
	int read_errno;            // non-zero once a read has failed
	int out_fd;
	std::size_t out_len;
	bool mid_line;   // what was written last does not end a line
	int write_errno; // non-zero once a write has failed
	unsigned char in_buf[platform::read_ahead];
	char out_buf[platform::output_room];
};

// Standard input and standard output.
void open_standard(dialogue &con);

// Blanks the visible screen and sends the cursor home, but only when the
// output is a console that can take it; redirected output gets nothing.
// Whatever was written before goes out first.
void clear_screen(dialogue &con);

// Whether p starts a placeholder, "%d" or "%ld": its length, or 0.
constexpr std::size_t placeholder_at(const char *p)
{
	if (p[0] != '%')
		return 0;
	if (p[1] == 'd')
		return 2;
	return p[1] == 'l' && p[2] == 'd' ? 3 : 0;
}

// Values for the placeholders are integers; a bool or a character in their
// place is a slip.
template <typename T>
concept text_value = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                     !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                     !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

namespace checks {
// Never defined, and not constexpr: a text whose placeholders and values
// differ in number calls it while being compiled, and the compiler names it.
void the_text_has_not_one_placeholder_for_each_value();
} // namespace checks

// A message text checked while compiling, as std::format_string is: it must
// hold exactly `values` placeholders.
template <std::size_t values>
struct message_text {
	const char *text;

	// Not explicit: a literal passed to write_text becomes one.
	template <std::size_t size>
	// cppcheck-suppress noExplicitConstructor
	consteval message_text(const char (&literal)[size]) : text(literal)
	{
		std::size_t count = 0;
		for (std::size_t i = 0; i + 1 < size; ++i)
			if (placeholder_at(literal + i) != 0)
				++count;
		if (count != values)
			checks::the_text_has_not_one_placeholder_for_each_value();
	}
};

// Writes a message text in which "%d" and "%ld" each stand for the next of
// the values, in decimal.  A placeholder without a value stands as it is.
void write_text_values(dialogue &con, const char *text, const std::int64_t *values,
                       std::size_t count);

template <text_value... Values>
void write_text(dialogue &con, std::type_identity_t<message_text<sizeof...(Values)>> text,
                Values... values)
{
	const std::int64_t list[sizeof...(values) + 1] = {static_cast<std::int64_t>(values)...};
	write_text_values(con, text.text, list, sizeof...(values));
}

// Read one integer reply.  True when a number was read and stored; false
// leaves the field as it was.
bool read_int32(dialogue &con, std::int32_t &field);
bool read_int16(dialogue &con, std::int16_t &field);

// Ends the dialogue: input read ahead and not used is given back where the
// input can take it (a file's offset is left just past the last byte used),
// and what is still buffered is written out.  True when every read and
// write of the dialogue succeeded; otherwise "PROGRAM: read error: REASON"
// or "PROGRAM: write error: REASON" has been written to standard error, on a
// line of its own.
bool close_dialogue(dialogue &con, const char *program);

} // namespace console

#endif
