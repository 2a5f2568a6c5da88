// SPDX-License-Identifier: ISC
//
// The PC's BIOS as DOS's platform and the tests' own DOS programs reach it:
// a word of memory outside the program's segment (the BIOS data area at
// 0040h, the text screen at B800h), and one call of the video BIOS (INT
// 10h), AX, BX, CX and DX in and the same back.
#ifndef CONSOLE_DOS_BIOS_H
#define CONSOLE_DOS_BIOS_H

#include <cstdint>

// Static: each file that includes these has its own, which the compiler
// places as it places that file's own functions.
namespace bios {

static inline std::uint16_t far_word(std::uint16_t segment, std::uint16_t offset)
{
	std::uint16_t value = 0;
	asm volatile("pushw %%fs\n\tmov %[segment], %%fs\n\tmov %%fs:(%[at]), %[value]\n\tpopw %%fs"
	             : [value] "=r"(value)
	             : [segment] "r"(segment), [at] "r"(static_cast<std::uint32_t>(offset))
	             : "memory");
	return value;
}

struct registers {
	std::uint16_t ax;
	std::uint16_t bx;
	std::uint16_t cx;
	std::uint16_t dx;
};

static inline registers video(registers r)
{
	asm volatile("int $0x10"
	             : "+a"(r.ax), "+b"(r.bx), "+c"(r.cx), "+d"(r.dx)
	             :
	             : "cc", "memory");
	return r;
}

} // namespace bios

#endif
