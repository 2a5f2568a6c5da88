// SPDX-License-Identifier: ISC
//
// A platform for the console dialogue in memory, built only into the tests
// and fuzzers: standard input comes from given bytes, handed over in pieces
// as a pipe or a terminal would hand them over; standard output and standard
// error are collected; and any read or write can be made to misbehave as a
// system call may.
#ifndef MEMORY_PLATFORM_H
#define MEMORY_PLATFORM_H

#include "console/console_dialogue.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace memory_platform {

// What one call does instead of its work.  Reads and writes to standard
// output count their calls apart, from 0.
struct fault {
	std::size_t call;
	int error; // fail with this errno; 0: move nothing at all
};

struct setup {
	std::string_view input{};          // must outlive the dialogue
	std::size_t read_piece = 0;        // most bytes one read hands over; 0: all that is left
	std::vector<std::size_t> pieces{}; // the first reads' own read_piece, in turn
	std::size_t write_piece = 0;       // most bytes one write takes; 0: all it is given
	std::vector<fault> read_faults{};
	std::vector<fault> write_faults{};
	bool one_terminal = false;       // standard output and standard error show on one screen
	const char *clear_sequence = ""; // what clear_screen asks to be written
};

// Starts afresh as the setup says, and opens the dialogue on it.
void open(console::dialogue &con, const setup &s);

// What was written to standard output, and to standard error.  Output
// written before the dialogue was opened again is gone.
std::string_view written();
std::string_view errors();

// What the dialogue has not consumed: the input at hand, then what was
// never read.
std::string unread(const console::dialogue &con);

// How often read_some, and write_some on standard output, were called.
std::size_t reads();
std::size_t writes();

// For each call of clear_screen, how many bytes had been written to
// standard output by then.
const std::vector<std::size_t> &clears();

// The input is taken for a file: what give_back returns is read again.
// How often it was called, and the bytes it gave back in all.
std::size_t give_backs();
std::size_t given_back();

} // namespace memory_platform

#endif
