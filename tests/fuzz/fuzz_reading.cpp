// SPDX-License-Identifier: ISC
// Runs a series of reads, 16-bit and 32-bit mixed, over arbitrary input
// handed over in pieces, and checks each against the reading rules as a
// plain scan over the whole input states them.
//
// Input: byte 0 and 1 choose each read's width (bit i set: read i is
// 16-bit), byte 2 how many bytes each refill brings (0: all), the rest is
// what is typed.
#include "console/console_dialogue.h"
#include "memory_platform.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool ok, const char *what, int read)
{
	if (!ok) {
		(void)std::fprintf(stderr, "read %d: %s\n", read, what);
		std::abort();
	}
}

bool is_space(std::uint8_t c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(std::uint8_t c)
{
	return c >= '0' && c <= '9';
}

struct outcome {
	bool read;
	std::int32_t value;
	std::size_t end; // index of the first byte the read leaves
};

// What one read starting at index at must do.
outcome expected(const std::uint8_t *s, std::size_t n, std::size_t at)
{
	std::size_t i = at;
	while (i < n && is_space(s[i]))
		++i;
	bool negative = false;
	if (i < n && (s[i] == '+' || s[i] == '-'))
		negative = s[i++] == '-';
	if (i == n || !is_digit(s[i]))
		return {false, 0, i};
	std::uint64_t magnitude = 0;
	while (i < n && is_digit(s[i])) {
		magnitude = magnitude * 10 + (s[i++] - '0');
		if (magnitude > UINT32_MAX)
			return {true, negative ? INT32_MIN : INT32_MAX, i};
	}
	const auto low = static_cast<std::uint32_t>(magnitude);
	return {true, static_cast<std::int32_t>(negative ? ~low + 1 : low), i};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	if (size < 3)
		return 0;
	const unsigned widths = data[0] | static_cast<unsigned>(data[1]) << 8U;
	const std::size_t piece = data[2];
	const std::uint8_t *typed = data + 3;
	const std::size_t n = size - 3;

	static console::dialogue con;
	memory_platform::open(con,
	                      {.input = std::string_view(reinterpret_cast<const char *>(typed), n),
	                       .read_piece = piece});
	std::size_t at = 0;
	bool stuck = false; // a read failed on a byte that is neither white space nor a sign
	for (int r = 0; r < 16; ++r) {
		const bool narrow = (widths >> r & 1U) != 0;
		constexpr std::int32_t untouched = 0x5a5a5a5a;
		std::int32_t value = untouched;
		bool read = false;
		if (narrow) {
			auto field = static_cast<std::int16_t>(untouched);
			read = console::read_int16(con, field);
			value = read ? field : untouched;
		} else {
			read = console::read_int32(con, value);
		}
		const std::size_t end = n - memory_platform::unread(con).size();
		const outcome want = expected(typed, n, at);

		check(read == want.read, "wrong outcome", r);
		check(end == want.end, "consumed the wrong bytes", r);
		if (read) {
			const auto low16 = static_cast<std::int16_t>(
			    static_cast<std::uint16_t>(static_cast<std::uint32_t>(want.value)));
			check(value == (narrow ? low16 : want.value), "wrong value", r);
		} else {
			check(value == untouched, "a failed read stored a value", r);
		}
		if (stuck)
			check(!read && end == at, "a read after a stuck one went on", r);
		if (!read && end < n && !is_space(typed[end]) && typed[end] != '+' &&
		    typed[end] != '-')
			stuck = true;
		at = end;
	}
	return 0;
}
