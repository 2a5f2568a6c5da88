// SPDX-License-Identifier: ISC
//
// A DOS program of the tests, for the run-time that DOS's platform brings:
// it writes to standard output, a line each, the words that strerror gives
// for the codes 0 to 40, whether memcpy copied a pattern whole and left the
// bytes around it, and for each pair of 64-bit numbers below the unsigned
// quotient and remainder and the signed ones, in hexadecimal.  The test on
// this machine works out the same and compares.
#include "division_pairs.h"
#include "report.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

extern "C" char *strerror(int code);

namespace {

using report::put;

void put_hex(std::uint64_t value)
{
	report::put_hex(value, 16);
}

void flush()
{
	report::send(1);
}

// Read through a volatile reference, so that the division is the
// run-time's and is not worked out while compiling.
const volatile std::uint64_t (&pairs)[std::size(division_pairs)][2] = division_pairs;

} // namespace

int main()
{
	for (int code = 0; code <= 40; ++code) {
		put(strerror(code));
		put("\r\n");
	}
	flush();
	unsigned char from[40];
	unsigned char to[48];
	for (std::size_t i = 0; i < sizeof from; ++i)
		from[i] = static_cast<unsigned char>(i * 7 + 1);
	for (unsigned char &c : to)
		c = 0xee;
	// Through a pointer that the compiler cannot see through: its own
	// copy of a known size would be inline.
	void *(*volatile copy)(void *, const void *, std::size_t) = std::memcpy;
	copy(to + 4, from, sizeof from);
	bool whole = to[0] == 0xee && to[3] == 0xee && to[44] == 0xee && to[47] == 0xee;
	for (std::size_t i = 0; i < sizeof from; ++i)
		whole = whole && to[4 + i] == from[i];
	put(whole ? "memcpy copied the bytes\r\n" : "memcpy did not copy the bytes\r\n");
	for (std::size_t i = 0; i < std::size(pairs); ++i) {
		const std::uint64_t n = pairs[i][0];
		const std::uint64_t d = pairs[i][1];
		const auto sn = static_cast<std::int64_t>(n);
		const auto sd = static_cast<std::int64_t>(d);
		put_hex(n / d);
		put(" ");
		put_hex(n % d);
		put(" ");
		put_hex(static_cast<std::uint64_t>(sn / sd));
		put(" ");
		put_hex(static_cast<std::uint64_t>(sn % sd));
		put("\r\n");
		flush();
	}
	flush();
	return 0;
}
