// SPDX-License-Identifier: ISC
//
// What a DOS program of the tests finds, written as text into a buffer of
// its own and sent out through a DOS handle when it says so: the test on
// this machine reads it back and compares.  Hexadecimal by shifts and masks
// alone, so that the run-time's 64-bit division is not what reports on it.
#ifndef DOS_REPORT_H
#define DOS_REPORT_H

#include "console/dos/int21.h"

#include <cstddef>
#include <cstdint>

namespace report {

static char text[4096];
static std::size_t len = 0;

static inline void put(const char *words)
{
	while (*words != '\0' && len < sizeof text)
		text[len++] = *words++;
}

static inline void put_hex(std::uint64_t value, int digits)
{
	char hex[17] = {};
	for (int i = digits - 1; i >= 0; --i) {
		hex[i] = "0123456789abcdef"[value & 0xf];
		value >>= 4;
	}
	put(hex);
}

static inline void put_number(std::uint32_t value)
{
	char digits[11] = {};
	int n = 10;
	do {
		digits[--n] = static_cast<char>('0' + value % 10);
		value /= 10;
	} while (value != 0);
	put(digits + n);
}

// What was put so far goes out through the handle, and the buffer is empty.
static inline void send(std::uint16_t handle)
{
	(void)int21::call(
	    {0x4000, handle, static_cast<std::uint16_t>(len), int21::address(text), false});
	len = 0;
}

} // namespace report

#endif
