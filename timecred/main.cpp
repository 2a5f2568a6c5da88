// SPDX-License-Identifier: ISC
#include "timecred/timecred.h"

// Static, not on the stack: the dialogue carries its buffers.
static console::dialogue con;

int main()
{
	console::open_standard(con);
	return timecred::run(con);
}
