// SPDX-License-Identifier: ISC
//
// What every platform's runner does (tests/PLATFORM/run_program.cpp): runs
// a built program as a user would, its standard input a file that holds the
// bytes given, with the arguments given, and hands back what it wrote and
// how it ended.  What only some platforms can set up is declared apart and
// used only by the tests that run there: sharing an open file with the
// program, on POSIX and Windows (shared_input.h); pipes, terminals, closed
// and broken descriptors, limits and the environment, on POSIX
// (posix/run_setup.h); the console, a full disk and a parent's handles, on
// DOS (dos/dosbox.h).
#ifndef RUN_PROGRAM_H
#define RUN_PROGRAM_H

#include "files.h"
#include "programs.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct run_setup {
	std::string input{};             // the bytes of standard input's file
	std::vector<std::string> args{}; // arguments after the program's name
};

struct run_result {
	std::string out;
	// Standard error, where the platform can keep it apart: DOS's batch
	// files cannot, and there it shows on the console alone.
	std::optional<std::string> err;
	int status;            // the exit status, or 128 + the signal that ended it
	std::string skipped{}; // why the case cannot be run here, if it cannot
};

run_result run_program(const char *program, const run_setup &setup);

// The words for an error number that the programs under test say, from the
// C library they were linked with.
std::string reason(int error);

// Text as the platform's text streams write it: unchanged here, with CR LF
// line ends on Windows and DOS.
std::string as_written(const std::string &text);

// One row of a program's table: standard input in, standard output and exit
// status out, nothing on standard error.
struct dialogue_case {
	const char *name;
	std::string input;
	std::string output;
	int status = 0;
};

inline void expect_dialogue(const char *program, const dialogue_case &c)
{
	const run_result r = run_program(program, {.input = c.input});
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	EXPECT_EQ(r.out, as_written(c.output));
	if (r.err.has_value()) {
		EXPECT_EQ(*r.err, "");
	}
	EXPECT_EQ(r.status, c.status);
}

#endif
