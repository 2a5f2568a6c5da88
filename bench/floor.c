// SPDX-License-Identifier: ISC
/* The cheapest possible run: process start-up and exit, nothing else. */
int main(void)
{
	return 0;
}
