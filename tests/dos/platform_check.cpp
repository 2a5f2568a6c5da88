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
//   fail NAME: what a call that DOS refuses returns, and errno
//   long read: a read of more than 32 KiB that finds a Ctrl-Z first, and
//         where the file then stands
//   console: two reads of lines typed at the console, with a Ctrl-Z just
//         past what each returned
// Standard output is the console, for clear_screen; the files of the cases
// are made and read back here through DOS's own calls.
#include "console/dos/bios.h"
#include "console/dos/int21.h"
#include "console/platform.h"
#include "keyboard.h"
#include "report.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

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
unsigned char long_read[33000];

void put_result(long got)
{
	if (got < 0) {
		put("-");
		got = -got;
	}
	put_number(static_cast<std::uint32_t>(got));
}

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

// Where the linker ends the program's data (console/dos/com.ld).
extern "C" unsigned char __bss_end[]; // NOLINT(bugprone-reserved-identifier)

// Calls that DOS refuses: a handle past any that DOS has (its handles are
// bytes), one that is not open, one open the other way.  The memory past
// the platform's own data, this program's buffers and what lies past all
// data, is made non-zero first: a look into the platform's table of
// handles past its end would find that, not the zeros that the memory may
// happen to hold, and take it for the end of the input.
void check_failures()
{
	for (unsigned char *buffer : {long_read, read_bytes, file_bytes})
		for (std::size_t i = 0; i < sizeof read_bytes; ++i)
			buffer[i] = 0xff;
	for (std::size_t i = 0; i < 512; ++i)
		__bss_end[i] = 0xff;
	const int closed = 19;
	close_file(closed);
	const int file = create_file("FAIL.TXT");
	write_raw(file, "0123456789", 10);
	close_file(file);
	const int read_only = open_to_read("FAIL.TXT");
	const struct {
		const char *name;
		long (*call)(int);
		int fd;
	} calls[] = {
	    {"read_past_every_handle",
	     [](int fd) { return platform::read_some(fd, read_bytes, 4); }, 300},
	    {"write_past_every_handle", [](int fd) { return platform::write_some(fd, "ab", 2); },
	     300},
	    {"read_not_open", [](int fd) { return platform::read_some(fd, read_bytes, 4); },
	     closed},
	    {"write_not_open", [](int fd) { return platform::write_some(fd, "ab", 2); }, closed},
	    {"write_open_to_read", [](int fd) { return platform::write_some(fd, "ab", 2); },
	     read_only},
	};
	for (const auto &c : calls) {
		errno = 0;
		const long got = c.call(c.fd);
		put("fail ");
		put(c.name);
		put(": ");
		put_result(got);
		put(" errno ");
		put_number(static_cast<std::uint32_t>(errno));
		put("\r\n");
	}
	// More than one call moves is asked for: as much as there is comes.
	put("read of 65536 from 10 bytes: ");
	put_result(platform::read_some(read_only, read_bytes, 65536));
	put("\r\n");
	close_file(read_only);
}

// A Ctrl-Z first in a read of more than 32 KiB: the file goes back to it.
void check_long_read()
{
	const int fd = create_file("LONG.TXT");
	write_raw(fd, "\x1a", 1);
	for (std::size_t i = 0; i < sizeof read_bytes; ++i)
		read_bytes[i] = 'x';
	for (std::size_t left = sizeof long_read - 1; left > 0;) {
		const std::size_t n = left < sizeof read_bytes ? left : sizeof read_bytes;
		write_raw(fd, read_bytes, n);
		left -= n;
	}
	close_file(fd);
	const int in = open_to_read("LONG.TXT");
	put("long read: ");
	put_result(platform::read_some(in, long_read, sizeof long_read));
	put(" at ");
	put_number(position(in));
	put("\r\n");
	close_file(in);
}

// Lines typed at the console, each read with a Ctrl-Z standing in the
// buffer just past what the read returns: it is no byte of the input.
void check_console_reads()
{
	for (const char c : "12\r34\r")
		if (c != '\0')
			type_key(static_cast<unsigned char>(c));
	const int con = open_to_read("CON");
	put("console:");
	for (int i = 0; i < 2; ++i) {
		for (unsigned char &b : read_bytes)
			b = 0x1a;
		put(" ");
		put_result(platform::read_some(con, read_bytes, sizeof read_bytes));
	}
	put("\r\n");
	close_file(con);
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
	check_failures();
	check_long_read();
	check_console_reads();
	check_clear("console", platform::standard_output);
	const int file = create_file("CLEAR.TXT");
	check_clear("file", file);
	close_file(file);
	const int out = create_file("OUT.TXT");
	report::send(static_cast<std::uint16_t>(out));
	close_file(out);
	return 0;
}
