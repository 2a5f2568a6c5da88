// SPDX-License-Identifier: ISC
//
// Runs a built program as a user would, with standard input and output
// wired as a case asks, and hands back what it wrote and how it ended.
#ifndef RUN_PROGRAM_H
#define RUN_PROGRAM_H

#include "programs.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// Bytes for a pipe into the program, written `repeat` times, with a pause
// after each time.
struct feed_piece {
	std::string bytes;
	std::size_t repeat = 1;
	int pause_ms = 0;
};

// Standard input is the input bytes, in a file, unless one other source is
// named; standard output is captured in a file, unless one other place is
// named.  A case that names two of either fails.
struct run_setup {
	std::string input{};
	const char *stdin_path = nullptr; // open this file as standard input
	bool close_stdin = false;         // start with standard input closed
	std::vector<feed_piece> feed{};   // a pipe fed these from another process
	bool stdin_terminal = false;      // the feed typed into a pseudo-terminal instead
	bool stdin_nonblocking = false;   // that pipe or terminal set not to wait
	int stdin_fd = -1;                // this open descriptor, shared with the test
	// A non-blocking pipe that another reader also reads: each time the
	// program waits for it, a blank arrives, and the other reader takes it
	// before the program's read, this many times; then the program gets the
	// input bytes.  Needs ptrace: without it the case is skipped.
	int stdin_blanks_stolen = 0;
	bool stdin_error_queue = false;   // a socket with only an error queued: it polls
	                                  // as failed, and its reads would block
	bool stdin_reaped_status = false; // /proc/PID/status of a process since reaped

	const char *stdout_path = nullptr; // open this file as standard output
	bool close_stdout = false;         // start with standard output closed
	bool stdout_broken_pipe = false;   // a pipe that nobody reads
	bool stdout_terminal = false;      // a pseudo-terminal, captured as the bytes written
	std::size_t stdout_file_limit = 0; // if set: the file may grow to this size and no further
	int stdout_full_pipe_ms = 0;       // if set: a non-blocking pipe, full at the start and
	                                   // read only after this many milliseconds
	bool stdout_full_pipe_closed = false; // ... and then closed unread instead
	bool stdout_write_sealed = false;     // a memory file sealed against writing
	bool stderr_is_stdout = false;        // standard error the same as standard output
	bool stderr_terminal = false;         // a pseudo-terminal of its own, captured as bytes
	bool stderr_terminal_first = false;   // ... made before standard output's: the lower number
	bool sigpipe_ignored = false;         // started with SIGPIPE ignored, as some parents do
	int cpu_limit_s = 0;                  // if set: killed after this much processor time

	std::vector<std::string> args{};        // arguments after the program's name
	std::vector<std::string> environment{}; // "NAME=VALUE" sets, a bare "NAME" unsets
};

struct run_result {
	std::string out;
	std::string err;
	int status;            // the exit status, or 128 + the signal that ended it
	std::size_t consumed;  // how far the program read into the input bytes' file
	long cpu_ms;           // the processor time that the program used, user and system
	std::string skipped{}; // why the case cannot be run here, if it cannot
};

run_result run_program(const char *program, const run_setup &setup);

// A file holding the bytes, open for reading at its start, for cases that
// run programs on one input in turn; the caller closes it.
int input_file(const std::string &bytes);

// The words for an error number that the programs under test say, from the
// C library they were linked with.
std::string reason(int error);

// The bytes of a file; none where it cannot be read.
inline std::string contents_of(const std::string &path)
{
	std::ifstream in(path, std::ios::binary);
	std::ostringstream all;
	all << in.rdbuf();
	return all.str();
}

// Text as the platform's text streams write it: unchanged here, with CR LF
// line ends on Windows.
std::string as_written(const std::string &text);

// One row of a program's table: standard input in, standard output and exit
// status out, nothing on standard error.
struct dialogue_case {
	const char *name;
	std::string input;
	std::string output;
	int status = 0;
};

inline std::ostream &operator<<(std::ostream &os, const dialogue_case &c)
{
	return os << c.name;
}

inline void expect_dialogue(const char *program, const dialogue_case &c)
{
	const run_result r = run_program(program, {.input = c.input});
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	EXPECT_EQ(r.out, as_written(c.output));
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.status, c.status);
}

#endif
