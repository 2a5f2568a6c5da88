// SPDX-License-Identifier: ISC
//
// Files as the tests handle them beside the programs, on the system that
// runs the tests: each platform's folder of tests implements these.
#ifndef FILES_H
#define FILES_H

#include <string>

// Open for reading and writing; -1 where it cannot be.
int open_file(const std::string &path);
long long offset_of(int fd);
// Cuts the file to `size` bytes; false where it cannot.
bool cut(int fd, int size);
void close_file(int fd);
int process_id();

// What is left to read of fd, up to its end.
std::string read_all(int fd);
// The bytes of a file; none where it cannot be read.
std::string contents_of(const std::string &path);

#endif
