// SPDX-License-Identifier: ISC
//
// A DOS program of the tests that starts a program (INT 21h function 4Bh)
// with the handles it inherits set as a case asks, and ends with the
// program's exit status.  STARTER MODES PROGRAM: standard input is IN.TXT
// and standard output a new OUT.TXT, standard error the console, unless
// MODES (letters, or - for none) says otherwise:
//   C  standard input closed
//   W  standard input IN.TXT opened for writing only
//   R  standard output OUT.TXT opened for reading only
//   O  standard output closed
//   S  standard output the console
//   K  standard input the console, IN.TXT's bytes typed into the keyboard
//      buffer first (INT 16h function 05h; it holds 15 keys)
//   T  in turn: what the program left of IN.TXT is read after it, into
//      REST.TXT
//   D  the program started with the direction flag set and the high half
//      of ESP not zero, as a careless parent may leave them
#include "console/dos/int21.h"
#include "keyboard.h"

#include <cstddef>
#include <cstdint>

namespace {

using int21::address;
using int21::registers;

int open_file(const char *name, std::uint16_t mode)
{
	const registers r =
	    int21::call({static_cast<std::uint16_t>(0x3d00 | mode), 0, 0, address(name), false});
	return r.failed ? -1 : r.ax;
}

int create_file(const char *name)
{
	const registers r = int21::call({0x3c00, 0, 0, address(name), false});
	return r.failed ? -1 : r.ax;
}

void close_handle(int handle)
{
	(void)int21::call({0x3e00, static_cast<std::uint16_t>(handle), 0, 0, false});
}

// Makes `target` another name of `handle`, and closes `handle`.
void move_handle(int handle, std::uint16_t target)
{
	(void)int21::call({0x4600, static_cast<std::uint16_t>(handle), target, 0, false});
	close_handle(handle);
}

long read_handle(int handle, unsigned char *bytes, std::uint16_t len)
{
	const registers r =
	    int21::call({0x3f00, static_cast<std::uint16_t>(handle), len, address(bytes), false});
	return r.failed ? -1 : r.ax;
}

void write_handle(int handle, const unsigned char *bytes, std::uint16_t len)
{
	(void)int21::call({0x4000, static_cast<std::uint16_t>(handle), len, address(bytes), false});
}

std::uint16_t segment()
{
	std::uint16_t ds = 0;
	asm volatile("mov %%ds, %0" : "=r"(ds));
	return ds;
}

// The parameter block of function 4Bh: the environment (0: a copy of
// ours), then far pointers to the command tail and to two FCBs.
struct exec_block {
	std::uint16_t environment;
	std::uint16_t tail_offset, tail_segment;
	std::uint16_t fcb1_offset, fcb1_segment;
	std::uint16_t fcb2_offset, fcb2_segment;
} __attribute__((packed));

exec_block block;
unsigned char tail[] = {0, '\r'};
unsigned char fcb[16];
char program[80];
unsigned char bytes[4096];
unsigned char careless;

} // namespace

// Where the stack is kept across function 4Bh, which may leave no register
// as it was: reached through the code segment, the one segment of a .COM
// program, and so named in the code that reaches them.
extern "C" {
std::uint16_t starter_saved_ss;
std::uint16_t starter_saved_sp;
}

namespace {

bool start(bool leave_flags)
{
	const std::uint16_t ds = segment();
	block = {0, address(tail), ds, address(fcb), ds, address(fcb), ds};
	careless = leave_flags ? 1 : 0;
	std::uint16_t ax = 0x4b00;
	std::uint16_t bx = address(&block);
	std::uint16_t dx = address(program);
	bool failed = false;
	asm volatile("pushl %%ebp\n\t"
	             "pushw %%ds\n\t"
	             "pushw %%es\n\t"
	             "movw %%ss, %%cs:starter_saved_ss\n\t"
	             "movw %%sp, %%cs:starter_saved_sp\n\t"
	             "pushw %%ds\n\t"
	             "popw %%es\n\t"
	             "testb $1, %[careless]\n\t"
	             "jz 1f\n\t"
	             "std\n\t"
	             "orl $0x5a5a0000, %%esp\n"
	             "1:\n\t"
	             "int $0x21\n\t"
	             "cli\n\t"
	             "movw %%cs:starter_saved_ss, %%ss\n\t"
	             "movzwl %%cs:starter_saved_sp, %%esp\n\t"
	             "sti\n\t"
	             "cld\n\t"
	             "popw %%es\n\t"
	             "popw %%ds\n\t"
	             "popl %%ebp"
	             : "+a"(ax), "+b"(bx), "+d"(dx), "=@ccc"(failed)
	             : [careless] "m"(careless)
	             : "ecx", "esi", "edi", "memory");
	return !failed;
}

bool has(const char *modes, char mode)
{
	for (; *modes != '\0'; ++modes)
		if (*modes == mode)
			return true;
	return false;
}

} // namespace

int main()
{
	// The command line stands at 81h: MODES, a blank, PROGRAM.
	const auto *line = reinterpret_cast<const char *>(0x81);
	while (*line == ' ')
		++line;
	char modes[16] = {};
	for (std::size_t i = 0; *line != ' ' && *line != '\r' && i + 1 < sizeof modes; ++i)
		modes[i] = *line++;
	while (*line == ' ')
		++line;
	for (std::size_t i = 0; *line != ' ' && *line != '\r' && i + 1 < sizeof program; ++i)
		program[i] = *line++;

	// A .COM program holds all the memory there is: 64 KiB are kept.
	const std::uint16_t psp = segment();
	std::uint16_t ax = 0x4a00;
	std::uint16_t bx = 0x1000;
	asm volatile("pushw %%es\n\tmovw %[psp], %%es\n\tint $0x21\n\tpopw %%es"
	             : "+a"(ax), "+b"(bx)
	             : [psp] "r"(psp)
	             : "cc", "memory");

	static const char in_name[] = "IN.TXT";
	static const char out_name[] = "OUT.TXT";
	static const char rest_name[] = "REST.TXT";
	if (has(modes, 'K')) {
		const int in = open_file(in_name, 0);
		const long n = read_handle(in, bytes, sizeof bytes);
		close_handle(in);
		for (long i = 0; i < n && i < 15; ++i)
			if (bytes[i] != '\n')
				type_key(bytes[i]);
	} else if (has(modes, 'C')) {
		close_handle(0);
	} else {
		move_handle(open_file(in_name, has(modes, 'W') ? 1 : 0), 0);
	}
	if (has(modes, 'R')) {
		close_handle(create_file(out_name));
		move_handle(open_file(out_name, 0), 1);
	} else if (has(modes, 'O')) {
		close_handle(1);
	} else if (!has(modes, 'S')) {
		move_handle(create_file(out_name), 1);
	}

	if (!start(has(modes, 'D')))
		return 99;
	const registers status = int21::call({0x4d00, 0, 0, 0, false});
	if (has(modes, 'T')) {
		const int rest = create_file(rest_name);
		for (long n; (n = read_handle(0, bytes, sizeof bytes)) > 0;)
			write_handle(rest, bytes, static_cast<std::uint16_t>(n));
		close_handle(rest);
	}
	return status.ax & 0xff;
}
