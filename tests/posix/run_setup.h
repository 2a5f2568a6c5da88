// SPDX-License-Identifier: ISC
//
// What POSIX's runner sets up besides (posix/run_program.cpp): standard
// input and output of every kind that a POSIX program may be handed,
// standard error apart, on the output or on a terminal of its own, SIGPIPE
// ignored, a limit of processor time and changes to the environment; and
// what it hands back besides: how far the program read into its input's
// file, and the processor time it used.
#ifndef POSIX_RUN_SETUP_H
#define POSIX_RUN_SETUP_H

#include "run_program.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

// Bytes for a pipe into the program, written `repeat` times, with a pause
// after each time; or, into a pipe, each time once the program has read all
// of it, so that one read of the program takes the piece alone.
struct feed_piece {
	std::string bytes;
	std::size_t repeat = 1;
	int pause_ms = 0;
	bool until_read = false;
};

// What the program's standard input is: one of these.
namespace stdin_is {
struct bytes { // a file holding them, read from its start
	std::string text;
};
struct file { // the file at this path
	const char *path;
};
struct closed {}; // no standard input at all
struct pipe {     // a pipe, fed from another process
	std::vector<feed_piece> feed;
	bool nonblocking = false; // set not to wait
};
struct terminal { // a pseudo-terminal, the feed typed into it
	std::vector<feed_piece> feed;
	bool nonblocking = false;
};
struct shared { // this open descriptor, shared with the test
	int fd;
};
} // namespace stdin_is
using standard_input = std::variant<stdin_is::bytes, stdin_is::file, stdin_is::closed,
                                    stdin_is::pipe, stdin_is::terminal, stdin_is::shared>;

// Where the program's standard output goes: one of these.
namespace stdout_is {
struct captured {                   // a file, whose bytes the result holds
	std::size_t size_limit = 0; // if set: it may grow to this size and no further
};
struct file { // the file at this path, opened for writing
	const char *path;
};
struct closed {};      // no standard output at all
struct broken_pipe {}; // a pipe that nobody reads
struct terminal {};    // a pseudo-terminal, captured as the bytes written
// A non-blocking pipe, full at the start and read only after this many
// milliseconds, or then closed unread.
struct full_pipe {
	int read_after_ms;
	bool closed_unread = false;
};
struct sealed {}; // a memory file sealed against writing
} // namespace stdout_is
using standard_output =
    std::variant<stdout_is::captured, stdout_is::file, stdout_is::closed, stdout_is::broken_pipe,
                 stdout_is::terminal, stdout_is::full_pipe, stdout_is::sealed>;

// Where standard error goes: a file of its own (captured), the same as
// standard output, or a pseudo-terminal of its own (captured as bytes), made
// after standard output's or before it (so that its number is the lower).
enum class standard_error { file, same_as_output, terminal, terminal_made_first };

struct posix_setup {
	standard_input in = stdin_is::bytes{};
	standard_output out = stdout_is::captured{};
	standard_error err = standard_error::file;
	bool sigpipe_ignored = false;           // started with SIGPIPE ignored, as some parents do
	int cpu_limit_s = 0;                    // if set: killed after this much processor time
	std::vector<std::string> args{};        // arguments after the program's name
	std::vector<std::string> environment{}; // "NAME=VALUE" sets, a bare "NAME" unsets
	// Or, set: the environment is those entries alone, as they stand, and
	// the program is named by its path.
	bool environment_alone = false;
};

struct posix_result {
	std::string out;
	std::string err;
	int status;            // the exit status, or 128 + the signal that ended it
	std::size_t consumed;  // how far the program read into the input bytes' file
	long cpu_ms;           // the processor time that the program used, user and system
	std::string skipped{}; // why the case cannot be run here, if it cannot
};

posix_result run_posix(const char *program, const posix_setup &setup);

#endif
