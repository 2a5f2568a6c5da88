// SPDX-License-Identifier: ISC
#include "console/console_dialogue.h"
#include "console/platform.h"

#include <cerrno>
#include <cstring>

namespace console {

namespace {

// Exactly the six ASCII white-space characters, whatever the locale says.
bool is_space(unsigned char c)
{
	return c == ' ' || (c >= '\t' && c <= '\r');
}

// Whether all eight bytes of a word are white space, by arithmetic on the
// whole word: a reply behind a flood of blanks costs little more than the
// copy out of the pipe.  Bytes from 0x80 up are never white space; once they
// are ruled out, no byte's sum or difference below carries or borrows into
// its neighbour, so each byte's high bit speaks for that byte alone, in
// either byte order.
bool all_space(std::uint64_t word)
{
	constexpr std::uint64_t ones = 0x0101010101010101;
	constexpr std::uint64_t high = 0x80 * ones;
	if ((word & high) != 0)
		return false;
	// In each byte's high bit: byte >= '\t', byte <= '\r', byte != ' '.
	const std::uint64_t from_tab = word + (0x80 - '\t') * ones;
	const std::uint64_t to_return = ('\r' + 0x80) * ones - word;
	const std::uint64_t not_blank = (word ^ (' ' * ones)) + 0x7f * ones;
	return (((from_tab & to_return) | ~not_blank) & high) == high;
}

const unsigned char *skip_space(const unsigned char *p, const unsigned char *end)
{
	for (std::uint64_t word; end - p >= 8; p += 8) {
		std::memcpy(&word, p, sizeof word);
		if (!all_space(word))
			break;
	}
	while (p != end && is_space(*p))
		++p;
	return p;
}

bool is_digit(int c)
{
	return c >= '0' && c <= '9';
}

bool is_over(const dialogue &con)
{
	return con.read_errno != 0 || con.write_errno != 0;
}

// Once the dialogue is over, what is buffered is dropped instead.
void flush(dialogue &con)
{
	for (std::size_t done = 0; done < con.out_len && !is_over(con);) {
		const long n =
		    platform::write_some(con.out_fd, con.out_buf + done, con.out_len - done);
		if (n > 0) {
			done += static_cast<std::size_t>(n);
			con.mid_line = con.out_buf[done - 1] != '\n';
		} else if (n == 0) { // taking nothing, it would be retried for ever
			con.write_errno = EIO;
		} else {
			con.write_errno = errno;
		}
	}
	con.out_len = 0;
}

void put(dialogue &con, char c)
{
	if (con.out_len == sizeof con.out_buf)
		flush(con);
	con.out_buf[con.out_len++] = c;
}

// Everything written so far reaches the screen before the program waits
// for the person, so the output is flushed before each read of the input.
bool refill(dialogue &con)
{
	if (con.in_ended || is_over(con))
		return false;
	flush(con);
	if (is_over(con))
		return false;
	const long n = platform::read_some(con.in_fd, con.in_buf, sizeof con.in_buf);
	if (n > 0) {
		con.next = con.in_buf;
		con.end = con.in_buf + n;
		return true;
	}
	if (n == 0) {
		// A terminal would give more after an end of input; the dialogue
		// takes the end as final.
		con.in_ended = true;
	} else {
		con.read_errno = errno;
	}
	return false;
}

// The next byte, not consumed; -1 at the end of input or after an error.
int peek(dialogue &con)
{
	if (con.next == con.end && !refill(con))
		return -1;
	return *con.next;
}

bool read_value(dialogue &con, std::int32_t &value)
{
	if (is_over(con))
		return false;
	for (;;) {
		con.next = skip_space(con.next, con.end);
		if (con.next != con.end)
			break;
		if (!refill(con))
			return false;
	}

	// The sign is consumed even when no digit follows it; the character
	// that is not a digit stays, so every later read fails on it too.
	const bool negative = *con.next == '-';
	if (*con.next == '+' || negative)
		++con.next;
	if (!is_digit(peek(con)))
		return false;

	std::uint32_t magnitude = 0;
	for (int c = peek(con); is_digit(c); c = peek(con)) {
		++con.next;
		const std::uint64_t grown = magnitude * 10ULL + static_cast<unsigned>(c - '0');
		if (grown > UINT32_MAX) {
			// The digit that overflows is consumed; those after it
			// are left for the next read.
			value = negative ? INT32_MIN : INT32_MAX;
			return true;
		}
		magnitude = static_cast<std::uint32_t>(grown);
	}
	// Input that failed amid the digits gives no number: the dialogue is over.
	if (is_over(con))
		return false;
	// A minus negates modulo 2^32, and the 32 bits are read as two's
	// complement: 3000000000 is -1294967296, -3000000000 is 1294967296.
	value = static_cast<std::int32_t>(negative ? 0U - magnitude : magnitude);
	return true;
}

void write_decimal(dialogue &con, std::int64_t value)
{
	char text[24];
	char *const end = text + sizeof text;
	char *p = end;
	auto magnitude = static_cast<std::uint64_t>(value);
	if (value < 0)
		magnitude = 0 - magnitude;
	do {
		*--p = static_cast<char>('0' + magnitude % 10);
		magnitude /= 10;
	} while (magnitude != 0);
	if (value < 0)
		*--p = '-';
	while (p != end)
		put(con, *p++);
}

// Writes "PROGRAM: WHAT error: REASON" on standard error in one piece, at
// most 512 bytes with its line end.  On the screen that the dialogue writes
// to, it starts a line of its own.
void report(const dialogue &con, const char *program, const char *what, int error)
{
	char line[512];
	std::size_t len = 0;
	if (con.mid_line && platform::same_terminal(platform::standard_error, con.out_fd))
		line[len++] = '\n';
	const char *const parts[] = {program, ": ", what, " error: ", std::strerror(error)};
	for (const char *part : parts) {
		for (const char *c = part; *c != '\0' && len < sizeof line - 1; ++c)
			line[len++] = *c;
	}
	line[len++] = '\n';
	(void)platform::write_some(platform::standard_error, line, len);
}

} // namespace

void open_standard(dialogue &con)
{
	con.in_fd = platform::standard_input;
	con.next = con.end = con.in_buf;
	con.in_ended = false;
	con.read_errno = 0;
	con.out_fd = platform::standard_output;
	con.out_len = 0;
	con.mid_line = false;
	con.write_errno = 0;
}

// The dialogue decides when, so that no platform can let the blanking
// overtake text that is still in the buffer.
void clear_screen(dialogue &con)
{
	flush(con);
	if (is_over(con))
		return;
	for (const char *c = platform::clear_screen(con.out_fd); *c != '\0'; ++c)
		put(con, *c);
}

void write_text_values(dialogue &con, const char *text, const std::int64_t *values,
                       std::size_t count)
{
	std::size_t used = 0;
	for (const char *p = text; *p != '\0';) {
		const std::size_t len = used < count ? placeholder_at(p) : 0;
		if (len != 0) {
			write_decimal(con, values[used++]);
			p += len;
		} else {
			put(con, *p++);
		}
	}
}

bool read_int32(dialogue &con, std::int32_t &field)
{
	return read_value(con, field);
}

bool read_int16(dialogue &con, std::int16_t &field)
{
	std::int32_t value = 0;
	if (!read_value(con, value))
		return false;
	// C++20 defines this conversion modulo 2^16: the low 16 bits, taken
	// as two's complement.
	field = static_cast<std::int16_t>(value);
	return true;
}

bool close_dialogue(dialogue &con, const char *program)
{
	// What was read ahead and not used is left for the next reader of the
	// input, as a standard utility leaves a file: `{ timecred; credtime; }
	// < replies` gives each program its own replies.
	if (con.next != con.end) {
		platform::give_back(con.in_fd, con.in_buf,
		                    static_cast<std::size_t>(con.next - con.in_buf),
		                    static_cast<std::size_t>(con.end - con.next));
		con.next = con.end;
	}
	flush(con);
	if (con.read_errno != 0) {
		report(con, program, "read", con.read_errno);
		return false;
	}
	if (con.write_errno != 0) {
		report(con, program, "write", con.write_errno);
		return false;
	}
	return true;
}

} // namespace console
