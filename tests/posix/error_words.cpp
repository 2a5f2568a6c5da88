// SPDX-License-Identifier: ISC
// Says the C library's words for an error number, as the programs say them
// in a report: it is linked as they are, with their C library, which need
// not be the tests' own.
// usage: error_words NUMBER
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int argc, char **argv)
{
	if (argc != 2)
		return 2;
	const char *words = std::strerror(static_cast<int>(std::strtol(argv[1], nullptr, 10)));
	return write(STDOUT_FILENO, words, std::strlen(words)) < 0 ? 1 : 0;
}
