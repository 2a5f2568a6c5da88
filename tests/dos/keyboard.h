// SPDX-License-Identifier: ISC
//
// A key typed into the BIOS's keyboard buffer (INT 16h function 05h, which
// holds 15), for a DOS program of the tests to read from the console as if
// a person had typed it: Enter with its scan code, any other key as its
// character alone.
#ifndef DOS_KEYBOARD_H
#define DOS_KEYBOARD_H

#include <cstdint>

static inline void type_key(unsigned char c)
{
	std::uint16_t ax = 0x0500;
	std::uint16_t cx = c == '\r' ? 0x1c0d : c;
	asm volatile("int $0x16" : "+a"(ax), "+c"(cx) : : "cc", "memory");
}

#endif
