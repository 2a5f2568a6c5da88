// SPDX-License-Identifier: ISC
//
// The real platform gives back what was read ahead for each descriptor on
// its own, on every system: two descriptors of one file, read in turn, are
// each left just past the bytes used of their own last read.  And a file
// cut shorter between the read and the give-back does not keep it waiting.
#include "console/platform.h"
#include "files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

TEST(GiveBack, EachDescriptorOnItsOwn)
{
	const temporary file(temporary::file, "0123456789abcdef");
	const int first = open_file(file.path());
	const int second = open_file(file.path());
	ASSERT_GE(first, 0);
	ASSERT_GE(second, 0);
	// Their last reads begin at different offsets: the first's at 2.
	unsigned char first_bytes[8];
	unsigned char second_bytes[8];
	ASSERT_EQ(console::platform::read_some(first, first_bytes, 2), 2);
	ASSERT_EQ(console::platform::read_some(first, first_bytes, sizeof first_bytes), 8);
	ASSERT_EQ(console::platform::read_some(second, second_bytes, sizeof second_bytes), 8);
	// The first is given back after a read of the second, and the second
	// after the first's give-back: each to its own bytes.
	console::platform::give_back(first, first_bytes, 4, 4);
	console::platform::give_back(second, second_bytes, 2, 6);
	EXPECT_EQ(offset_of(first), 6);
	EXPECT_EQ(offset_of(second), 2);
	unsigned char next = 0;
	EXPECT_EQ(console::platform::read_some(first, &next, 1), 1);
	EXPECT_EQ(next, '6');
	EXPECT_EQ(console::platform::read_some(second, &next, 1), 1);
	EXPECT_EQ(next, '2');
	close_file(first);
	close_file(second);
}

TEST(GiveBack, ReturnsWhereTheFileWasCutShorter)
{
	// A give_back that never returned would keep the test from its end: it
	// fails at once, well before any time limit of the run.
	std::thread([] {
		std::this_thread::sleep_for(std::chrono::seconds(60));
		(void)std::fputs("FAILED: give_back did not return within 60 seconds\n", stderr);
		std::_Exit(1);
	}).detach();
	const temporary file(temporary::file, "0123456789abcdef");
	const int reader = open_file(file.path());
	const int cutter = open_file(file.path());
	ASSERT_GE(reader, 0);
	ASSERT_GE(cutter, 0);
	unsigned char bytes[8];
	ASSERT_EQ(console::platform::read_some(reader, bytes, sizeof bytes), 8);
	ASSERT_TRUE(cut(cutter, 2));
	console::platform::give_back(reader, bytes, 6, 2);
	unsigned char next = 0;
	EXPECT_EQ(console::platform::read_some(reader, &next, 1), 0) << "the file holds 2 bytes";
	close_file(reader);
	close_file(cutter);
}

} // namespace
