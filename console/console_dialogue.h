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

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace console {

struct dialogue {
	int in_fd;
	const unsigned char *next; // first byte not yet consumed
	const unsigned char *end;  // one past the last byte at hand
	bool in_ended;             // the end of input was seen: never read again
	int read_errno;            // non-zero once a read has failed
	int out_fd;
	std::size_t out_len;
	int write_errno; // non-zero once a write has failed
	unsigned char in_buf[65536];
	char out_buf[4096];
};

// Standard input and standard output.
void open_standard(dialogue &con);

// Blanks the visible screen and sends the cursor home, but only when the
// output is a console that can take it; redirected output gets nothing.
// Whatever was written before goes out first.
void clear_screen(dialogue &con);

// Writes len bytes unchanged.
void write_bytes(dialogue &con, const char *bytes, std::size_t len);

// The number of placeholders, "%d" or "%ld", in a message text.
std::size_t placeholders(const char *text);

// Writes a message text in which "%d" and "%ld" each stand for the next of
// the values, in decimal.  A placeholder without a value stands as it is.
void write_text_values(dialogue &con, const char *text, const std::int64_t *values,
                       std::size_t count);

template <std::integral... Values>
void write_text(dialogue &con, const char *text, Values... values)
{
	assert(placeholders(text) == sizeof...(values) && "a value for each placeholder");
	const std::int64_t list[sizeof...(values) + 1] = {static_cast<std::int64_t>(values)...};
	write_text_values(con, text, list, sizeof...(values));
}

// Read one integer reply.  True when a number was read and stored; false
// leaves the field as it was.
bool read_int32(dialogue &con, std::int32_t &field);
bool read_int16(dialogue &con, std::int16_t &field);

// The input read so far but not yet consumed by a reply.
std::string_view input_at_hand(const dialogue &con);

// Writes out what is still buffered.  True when every read and write of the
// dialogue succeeded; otherwise "PROGRAM: read error: REASON" or
// "PROGRAM: write error: REASON" has been written to standard error.
bool close_dialogue(dialogue &con, const char *program);

} // namespace console

#endif
