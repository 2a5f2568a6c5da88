// SPDX-License-Identifier: ISC
//
// A DOS program of the tests that calls DOS's platform at its interface, as
// the programs do, and writes what it finds into OUT.TXT, a line a case, for
// the test on this machine to compare (dos_test.cpp):
//   read  NAME: what each read_some returned until the end, and where the
//         file then stands; "same" where the bytes read are the file's
//   write NAME: what write_some returned, and the file's bytes in hex
//   clear NAME: where the cursor stands after clear_screen, which first
//         stood at row 5, column 9
// Standard output is the console, for clear_screen; the files of the cases
// are made and read back here through DOS's own calls.
#include "console/dos/bios.h"
#include "console/dos/int21.h"
#include "console/platform.h"
#include "report.h"

#include <cstddef>
#include <cstdint>

namespace {

using int21::address;
using int21::registers;
namespace platform = console::platform;

using report::put;
using report::put_number;

void put_hex(unsigned char byte)
{
	report::put_hex(byte, 2);
}

int create_file(const char *name)
{
	const registers r = int21::call({0x3c00, 0, 0, address(name), false});
	return r.failed ? -1 : r.ax;
}

int open_to_read(const char *name)
{
	const registers r = int21::call({0x3d00, 0, 0, address(name), false});
	return r.failed ? -1 : r.ax;
}

void write_raw(int fd, const void *bytes, std::size_t len)
{
	(void)int21::call({0x4000, static_cast<std::uint16_t>(fd), static_cast<std::uint16_t>(len),
	                   address(bytes), false});
}

long read_raw(int fd, void *bytes, std::size_t len)
{
	const registers r = int21::call({0x3f00, static_cast<std::uint16_t>(fd),
	                                 static_cast<std::uint16_t>(len), address(bytes), false});
	return r.failed ? -1 : r.ax;
}

std::uint32_t position(int fd)
{
	const registers r = int21::call({0x4201, static_cast<std::uint16_t>(fd), 0, 0, false});
	return static_cast<std::uint32_t>(r.dx) << 16 | r.ax;
}

void close_file(int fd)
{
	(void)int21::call({0x3e00, static_cast<std::uint16_t>(fd), 0, 0, false});
}

unsigned char file_bytes[2 * platform::read_ahead + 16];
unsigned char read_bytes[platform::read_ahead];

// A file of `fill` x's and then `tail`, read with read_some, a read_ahead a
// call, until it returns 0 or fails.
struct read_case {
	const char *name;
	std::size_t fill;
	const char *tail;
	std::size_t tail_len;
};

const read_case read_cases[] = {
    {"ctrl_z_first", 0,
     "\x1a"
     "12",
     3},
    {"ctrl_z_in_the_middle", 0,
     "12\x1a"
     "34",
     5},
    {"ctrl_z_last_of_a_read", 0, "1234\x1a", 5},
    {"ctrl_z_last_of_a_whole_read", platform::read_ahead - 1,
     "\x1a"
     "12",
     3},
    {"ctrl_z_first_of_the_next_read", platform::read_ahead,
     "\x1a"
     "12",
     3},
    {"other_control_bytes", 0,
     "1\x19"
     "2\x1b"
     "3\x00\x7f\xff",
     8},
};

void check_read(const read_case &c)
{
	std::size_t len = 0;
	for (; len < c.fill; ++len)
		file_bytes[len] = 'x';
	for (std::size_t i = 0; i < c.tail_len; ++i)
		file_bytes[len++] = static_cast<unsigned char>(c.tail[i]);
	int fd = create_file("READ.TXT");
	write_raw(fd, file_bytes, len);
	close_file(fd);
	fd = open_to_read("READ.TXT");
	put("read ");
	put(c.name);
	put(":");
	std::size_t at = 0;
	bool same = true;
	for (;;) {
		const long got = platform::read_some(fd, read_bytes, sizeof read_bytes);
		put(" ");
		if (got < 0) {
			put("failed");
			break;
		}
		put_number(static_cast<std::uint32_t>(got));
		for (long i = 0; i < got; ++i, ++at)
			same = same && at < len && read_bytes[i] == file_bytes[at];
		if (got == 0)
			break;
	}
	put(" at ");
	put_number(position(fd));
	put(same ? " same\r\n" : " changed\r\n");
	close_file(fd);
}

struct write_case {
	const char *name;
	const char *bytes;
	std::size_t len;
};

const write_case write_cases[] = {
    {"line_ends", "a\nb\n", 4},
    {"tab_bel_nul", "\t\a\0z", 4},
    {"bytes_from_80h", "\x80\xa0\xfe\xff", 4},
};

void check_write(const write_case &c)
{
	int fd = create_file("WRITE.TXT");
	const long wrote = platform::write_some(fd, c.bytes, c.len);
	close_file(fd);
	fd = open_to_read("WRITE.TXT");
	const long len = read_raw(fd, file_bytes, sizeof file_bytes);
	close_file(fd);
	put("write ");
	put(c.name);
	put(": ");
	if (wrote < 0)
		put("failed");
	else
		put_number(static_cast<std::uint32_t>(wrote));
	put(" ");
	for (long i = 0; i < len; ++i)
		put_hex(file_bytes[i]);
	put("\r\n");
}

// Page 0, as the console shows it.
void check_clear(const char *name, int fd)
{
	(void)bios::video({0x0200, 0, 0, 5 << 8 | 9});
	const char *to_write = platform::clear_screen(fd);
	const std::uint16_t dx = bios::video({0x0300, 0, 0, 0}).dx;
	put("clear ");
	put(name);
	put(": row ");
	put_number(dx >> 8);
	put(" column ");
	put_number(dx & 0xff);
	put(*to_write == '\0' ? "\r\n" : " and bytes to write\r\n");
}

} // namespace

int main()
{
	for (const read_case &c : read_cases)
		check_read(c);
	for (const write_case &c : write_cases)
		check_write(c);
	check_clear("console", platform::standard_output);
	const int file = create_file("CLEAR.TXT");
	check_clear("file", file);
	close_file(file);
	const int out = create_file("OUT.TXT");
	report::send(static_cast<std::uint16_t>(out));
	close_file(out);
	return 0;
}
