// SPDX-License-Identifier: ISC
/* The same dialogue as timecred, written plainly with the C library's stdio:
 * what a run may cost at most. */
#include <stdio.h>

int main(void)
{
	short rate = 0, hours = 0, minutes = 0, seconds = 0;
	int read = 0;
	fputs("\nWhat is your Credit Cunsumption Rate? ", stdout);
	fflush(stdout);
	read += scanf("%hd", &rate);
	fputs("\nHow Many Hours Do You Wish to Give? ", stdout);
	fflush(stdout);
	read += scanf("%hd", &hours);
	fputs("\nHow Many Mins Do You Wish to Give? ", stdout);
	fflush(stdout);
	read += scanf("%hd", &minutes);
	fputs("\nHow Many Secs Do You Wish to Give? ", stdout);
	fflush(stdout);
	read += scanf("%hd", &seconds);
	printf("\n %d Hours %d Mins %d Secs is ", hours, minutes, seconds);
	printf("%lld credits.\n\n", 60LL * hours * rate + (long long)minutes * rate + seconds);
	return read == 4 ? 0 : 1;
}
