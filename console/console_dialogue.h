// The console dialogue shared by timecred and credtime: blank the screen,
// write prompts and results, and read typed integer replies by one exact
// set of rules.
//
// Everything goes through a `dialogue`: one input stream and one output
// stream with buffers of their own, so that no heap is needed and the
// programs stay free of stdio's and iostreams' start-up costs.  A dialogue
// opened on memory serves tests and fuzzers with the very code the programs
// run.
//
// Once a read or a write has failed, the dialogue is over: later reads store
// nothing and report no number at once, later writes are dropped.  A program
// therefore asks only once, at the end, whether all went well.
#ifndef CONSOLE_DIALOGUE_H
#define CONSOLE_DIALOGUE_H

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace console {

struct dialogue {
	int in_fd;                 // -1: input from memory
	const unsigned char *next; // first byte not yet consumed
	const unsigned char *end;  // one past the last byte at hand
	const unsigned char *rest; // memory input not yet at hand ...
	const unsigned char *rest_end;
	std::size_t piece; // ... and how much of it each refill brings
	bool in_ended;     // the end of input was seen: never read again
	int read_errno;    // non-zero once a read has failed
	int out_fd;        // -1: output stays in out_buf
	std::size_t out_len;
	int write_errno; // non-zero once a write has failed
	unsigned char in_buf[65536];
	char out_buf[4096];
};

// Standard input and standard output.
void open_standard(dialogue &con);

// Input from the given bytes (they must outlive the dialogue), handed to the
// reading in pieces of the given size as a pipe or a terminal would hand
// them over; 0 hands over all at once.  Output is kept in out_buf, of which
// out_len bytes are used; output beyond its size is dropped and counts as a
// write error (ENOBUFS).
void open_memory(dialogue &con, const unsigned char *bytes, std::size_t len, std::size_t piece = 0);

// Blanks the visible screen and sends the cursor home, but only when the
// output is a terminal that can take it; redirected output gets nothing.
void clear_screen(dialogue &con);

// Writes len bytes unchanged.
void write_bytes(dialogue &con, const char *bytes, std::size_t len);

// Writes a message text in which "%d" and "%ld" each stand for the next of
// the values, in decimal.
void write_text_values(dialogue &con, const char *text, const std::int64_t *values,
                       std::size_t count);

template <std::integral... Values>
void write_text(dialogue &con, const char *text, Values... values)
{
	const std::int64_t list[sizeof...(values) + 1] = {static_cast<std::int64_t>(values)...};
	write_text_values(con, text, list, sizeof...(values));
}

// Read one integer reply.  True when a number was read and stored; false
// leaves the field as it was.
bool read_int32(dialogue &con, std::int32_t &field);
bool read_int16(dialogue &con, std::int16_t &field);

// Writes out what is still buffered.  True when every read and write of the
// dialogue succeeded; otherwise "PROGRAM: read error: REASON" or
// "PROGRAM: write error: REASON" has been written to standard error.
bool close_dialogue(dialogue &con, const char *program);

} // namespace console

#endif
