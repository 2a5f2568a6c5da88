// SPDX-License-Identifier: ISC
/* Writes COUNT blanks to standard output, then REPLY: a large input made as
 * fast as a pipe can take it, so the reader is what gets measured. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char **argv)
{
	static char block[1 << 16];
	if (argc != 3) {
		fputs("usage: blanks COUNT REPLY\n", stderr);
		return 2;
	}
	unsigned long long left = strtoull(argv[1], NULL, 10);
	memset(block, ' ', sizeof block);
	while (left > 0) {
		size_t n = left < sizeof block ? (size_t)left : sizeof block;
		ssize_t done = write(STDOUT_FILENO, block, n);
		if (done <= 0)
			return 1;
		left -= (unsigned long long)done;
	}
	return fputs(argv[2], stdout) == EOF;
}
