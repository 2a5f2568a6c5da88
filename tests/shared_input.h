// SPDX-License-Identifier: ISC
//
// Where the runner can share an open file with the program, as a shell's
// `{ timecred; credtime; } < replies` does (POSIX and Windows): the
// programs read it in turn, each from where the one before left it.
#ifndef SHARED_INPUT_H
#define SHARED_INPUT_H

#include "run_program.h"

#include <string>

// A file holding the bytes, open for reading at its start; the caller
// closes it.
int input_file(const std::string &bytes);

// The program run with standard input the open file `fd`, which stays
// open: offset_of(fd) says where the program left it.
run_result run_sharing(const char *program, int fd);

#endif
