// SPDX-License-Identifier: ISC
//
// One call of DOS (INT 21h), for the platform and for the tests' own DOS
// programs alike: AX, BX, CX and DX in, the same back, and whether the
// carry flag says that it failed (then AX is the error code).
#ifndef CONSOLE_DOS_INT21_H
#define CONSOLE_DOS_INT21_H

#include <cstdint>

// Static: each file that includes these has its own, which the compiler
// places as it places that file's own functions.
namespace int21 {

struct registers {
	std::uint16_t ax;
	std::uint16_t bx;
	std::uint16_t cx;
	std::uint16_t dx;
	bool failed;
};

static inline registers call(registers r)
{
	bool carry = false;
	asm volatile("int $0x21"
	             : "+a"(r.ax), "+b"(r.bx), "+c"(r.cx), "+d"(r.dx), "=@ccc"(carry)
	             :
	             : "memory");
	r.failed = carry;
	return r;
}

// A near address in the one segment of a .COM program, as DS:DX takes it.
static inline std::uint16_t address(const void *p)
{
	return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(p));
}

} // namespace int21

#endif
