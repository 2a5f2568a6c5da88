// SPDX-License-Identifier: ISC
//
// Windows remembers where the last read of each descriptor began for
// descriptors 0 to 63, as a table: those are given back, and those past its
// end are left as they are, with nothing written beyond the table.
#include "console/platform.h"
#include "files.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct table_case {
	int fd;
	long long left_at; // after 8 bytes read and 4 of them used
};

TEST(GiveBackTable, EndsAfterDescriptor63)
{
	const temporary file(temporary::file, "0123456789abcdef");
	// Descriptors are handed out lowest first: open the file until each
	// number wanted is reached.
	std::vector<int> opened;
	while (opened.empty() || opened.back() < 70) {
		const int fd = open_file(file.path());
		ASSERT_GE(fd, 0) << "descriptor 70 was not reached";
		opened.push_back(fd);
	}
	const table_case cases[] = {
	    {.fd = 63, .left_at = 4}, {.fd = 64, .left_at = 8}, {.fd = 70, .left_at = 8}};
	for (const table_case &c : cases) {
		unsigned char bytes[8];
		ASSERT_EQ(console::platform::read_some(c.fd, bytes, sizeof bytes), 8);
		console::platform::give_back(c.fd, bytes, 4, 4);
		EXPECT_EQ(offset_of(c.fd), c.left_at) << "descriptor " << c.fd;
	}
	for (const int fd : opened)
		close_file(fd);
}

} // namespace
