// SPDX-License-Identifier: ISC
#include "credtime/credtime.h"

// Static, not on the stack: the dialogue carries its buffers.
static console::dialogue con;

int main()
{
	console::open_standard(con);
	return credtime::run(con);
}
