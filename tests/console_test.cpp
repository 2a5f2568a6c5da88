// SPDX-License-Identifier: ISC
//
// The dialogue on the memory platform.  The reading rules stand here, in
// the table of replies (each read whole and in small pieces, as a slow pipe
// would hand it over) and in the tests of every byte at every place of a
// run of white space, which the scan reads eight bytes at a time; the
// programs' own tables show only what is theirs.  Then the writing of
// texts, and the dialogue's promises after a failure or at the end.
#include "console/console_dialogue.h"
#include "memory_platform.h"
#include "table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using table::operator<<;

// Starting value of a field, so that a read that stores nothing shows.
constexpr std::int32_t untouched = 777;

struct read_case {
	const char *name;
	std::string reply;
	int width; // 16 or 32
	bool read;
	std::int32_t stored;
	std::string left; // what the next read sees
};

class Reading : public testing::TestWithParam<read_case> {};

// Each reply whole, and also handed over in small pieces, as a slow pipe
// or a terminal line by line would hand it over.
TEST_P(Reading, StoresValueAndLeavesRest)
{
	const read_case &c = GetParam();
	static console::dialogue con;
	for (const std::size_t piece : {0U, 1U, 2U, 3U, 7U}) {
		SCOPED_TRACE(testing::Message() << "in pieces of " << piece);
		memory_platform::open(con, {.input = c.reply, .read_piece = piece});
		bool read = false;
		std::int32_t stored = untouched;
		if (c.width == 16) {
			std::int16_t field = untouched;
			read = console::read_int16(con, field);
			stored = field;
		} else {
			read = console::read_int32(con, stored);
		}
		EXPECT_EQ(read, c.read);
		EXPECT_EQ(stored, c.stored);
		EXPECT_EQ(memory_platform::unread(con), c.left);
	}
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Replies, Reading, testing::Values(
	read_case{"plain", "5\n", 32, true, 5, "\n"},
	read_case{"blanks_and_plus", "  +12\n", 32, true, 12, "\n"},
	read_case{"leading_zeros", "007", 32, true, 7, ""},
	read_case{"many_leading_zeros", "00000000000000000000012 ", 32, true, 12, " "},
	read_case{"minus_zero", "-0", 32, true, 0, ""},
	read_case{"negative", "-42x", 32, true, -42, "x"},
	read_case{"all_six_white_spaces", " \t\n\v\f\r9", 32, true, 9, ""},
	read_case{"empty_lines_do_not_answer", "\n\n\n3\n", 32, true, 3, "\n"},
	read_case{"number_ends_at_letter", "12abc", 32, true, 12, "abc"},
	read_case{"number_ends_at_sign", "12-3", 32, true, 12, "-3"},
	read_case{"letter_is_left", "abc", 32, false, untouched, "abc"},
	read_case{"blanks_before_letter_are_skipped", "  x1", 32, false, untouched, "x1"},
	read_case{"sign_then_blank", "- 5", 32, false, untouched, " 5"},
	read_case{"sign_then_sign", "+-5", 32, false, untouched, "-5"},
	read_case{"sign_at_end", "-", 32, false, untouched, ""},
	read_case{"nul_is_no_digit", std::string("\0" "7", 2), 32, false, untouched, std::string("\0" "7", 2)},
	read_case{"high_byte_is_no_blank", "\xa0" "7", 32, false, untouched, "\xa0" "7"},
	read_case{"utf16_mark_is_no_blank", std::string("\xff\xfe" "5\0", 4), 32, false, untouched, std::string("\xff\xfe" "5\0", 4)},
	read_case{"end_of_input", "", 32, false, untouched, ""},
	read_case{"only_white_space", " \n\t\n", 32, false, untouched, ""},
	read_case{"largest_magnitude_wraps", "4294967295", 32, true, -1, ""},
	read_case{"above_int32_wraps", "3000000000", 32, true, -1294967296, ""},
	read_case{"minus_above_int32_wraps", "-3000000000", 32, true, 1294967296, ""},
	read_case{"int32_min", "-2147483648", 32, true, INT32_MIN, ""},
	read_case{"int32_max_plus_one", "2147483648", 32, true, INT32_MIN, ""},
	read_case{"overflowing_digit_is_consumed", "4294967296 1", 32, true, INT32_MAX, " 1"},
	read_case{"eleven_nines", "99999999999\n", 32, true, INT32_MAX, "9\n"},
	read_case{"minus_eleven_nines", "-99999999999", 32, true, INT32_MIN, "9"},
	read_case{"tenth_digit_saturates", "42949672950123", 32, true, INT32_MAX, "123"},
	read_case{"short_plain", "-1", 16, true, -1, ""},
	read_case{"short_low_bits", "70000", 16, true, 4464, ""},
	read_case{"short_wraps_negative", "40000", 16, true, -25536, ""},
	read_case{"short_32768", "32768", 16, true, -32768, ""},
	read_case{"short_65536", "65536", 16, true, 0, ""},
	read_case{"short_minus_32769", "-32769", 16, true, 32767, ""},
	read_case{"short_saturated", "99999999999", 16, true, -1, "9"},
	read_case{"short_minus_saturated", "-99999999999", 16, true, 0, "9"},
	read_case{"short_letter", "q", 16, false, untouched, "q"}
), table::by_name{});
// clang-format on

const std::string white_spaces = " \t\n\v\f\r";

// A run of white space but for the byte at `at`, then " 7": only the six
// white spaces are skipped, and the read stops at any other byte, which a
// sign or a digit there may take (how is the table's to say).
void expect_read_past_white_space(const std::string &run, std::size_t at)
{
	const std::string reply = run + " 7";
	static console::dialogue con;
	memory_platform::open(con, {.input = reply});
	std::int32_t field = untouched;
	const bool read = console::read_int32(con, field);
	const std::size_t consumed = reply.size() - memory_platform::unread(con).size();
	const char c = reply[at];
	SCOPED_TRACE(testing::Message() << "byte " << int(static_cast<unsigned char>(c)) << " at "
	                                << at << " of \"" << reply << "\"");
	if (white_spaces.find(c) != std::string::npos) {
		EXPECT_TRUE(read);
		EXPECT_EQ(field, 7);
		EXPECT_EQ(consumed, reply.size());
	} else if (c == '+' || c == '-' || (c >= '0' && c <= '9')) {
		EXPECT_GE(consumed, at);
		EXPECT_LE(consumed, at + 1);
	} else {
		EXPECT_FALSE(read);
		EXPECT_EQ(field, untouched);
		EXPECT_EQ(consumed, at);
	}
}

// Every byte value at every place of a long run of mixed white space.
TEST(Reading, OnlyTheSixWhiteSpacesAreSkippedAnywhereInALongRun)
{
	for (int byte = 0; byte < 256; ++byte) {
		for (std::size_t at = 0; at < 20; ++at) {
			std::string reply;
			for (std::size_t i = 0; i < 24; ++i)
				reply += white_spaces[(i + static_cast<std::size_t>(byte)) %
				                      white_spaces.size()];
			reply[at] = static_cast<char>(byte);
			expect_read_past_white_space(reply, at);
		}
	}
}

// Every byte value at every place of eight bytes that are otherwise one
// white space: the eight are read as one word, which must not pass for
// white space unless each of its bytes is.
TEST(Reading, AWordIsWhiteSpaceOnlyWhereEachOfItsBytesIs)
{
	for (const char space : white_spaces) {
		for (int byte = 0; byte < 256; ++byte) {
			for (std::size_t at = 0; at < 8; ++at) {
				std::string reply(8, space);
				reply[at] = static_cast<char>(byte);
				expect_read_past_white_space(reply, at);
			}
		}
	}
}

// A read that hands over fewer bytes than an earlier one, at every length up
// to two words: what the earlier read left behind them is no input.
TEST(Reading, AShortReadEndsWhereItsOwnBytesDo)
{
	static console::dialogue con;
	for (std::size_t len = 1; len <= 16; ++len) {
		std::string reply(32 + len, ' ');
		reply.front() = '5';
		reply += '2';
		memory_platform::open(con, {.input = reply, .pieces = {32, len}});
		std::int32_t first = untouched;
		std::int32_t second = untouched;
		SCOPED_TRACE(testing::Message() << "a read of " << len << " after one of 32");
		EXPECT_TRUE(console::read_int32(con, first));
		EXPECT_TRUE(console::read_int32(con, second));
		EXPECT_EQ(first, 5);
		EXPECT_EQ(second, 2);
		EXPECT_EQ(memory_platform::unread(con), "");
	}
}

TEST(Reading, FailedReadMakesEveryLaterReadFailAtOnce)
{
	static console::dialogue con;
	memory_platform::open(con, {.input = "12abc 5"});
	std::int16_t first = 0;
	std::int32_t second = untouched;
	std::int16_t third = 3;
	EXPECT_TRUE(console::read_int16(con, first));
	EXPECT_FALSE(console::read_int32(con, second));
	EXPECT_FALSE(console::read_int16(con, third));
	EXPECT_EQ(first, 12);
	EXPECT_EQ(second, untouched);
	EXPECT_EQ(third, 3);
	EXPECT_EQ(memory_platform::unread(con), "abc 5");
}

TEST(Reading, FourRepliesOnOneLineAnswerInTurn)
{
	static console::dialogue con;
	memory_platform::open(con, {.input = "5 1 2 3\n"});
	std::vector<std::int16_t> fields(5, 0);
	for (std::int16_t &field : fields)
		console::read_int16(con, field);
	EXPECT_EQ(fields, (std::vector<std::int16_t>{5, 1, 2, 3, 0}));
}

struct text_case {
	const char *name;
	std::string text; // may go on past its NUL: nothing there may be read
	std::vector<std::int64_t> values;
	std::string written;
};

class Writing : public testing::TestWithParam<text_case> {};

TEST_P(Writing, FillsPlaceholdersInOrder)
{
	const text_case &c = GetParam();
	static console::dialogue con;
	memory_platform::open(con, {});
	console::write_text_values(con, c.text.c_str(), c.values.data(), c.values.size());
	EXPECT_TRUE(console::close_dialogue(con, "test"));
	EXPECT_EQ(memory_platform::written(), c.written);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, Writing, testing::Values(
	text_case{"no_placeholder", "\nHow Many Credits? ", {}, "\nHow Many Credits? "},
	text_case{"three_shorts", "\n %d Hours %d Mins %d Secs is ", {1, 2, 3}, "\n 1 Hours 2 Mins 3 Secs is "},
	text_case{"long_then_short", "Credits being %ld: Rate: %d", {313, 5}, "Credits being 313: Rate: 5"},
	text_case{"zero", "%d", {0}, "0"},
	text_case{"negative", "%d|%ld", {-32768, INT32_MIN}, "-32768|-2147483648"},
	text_case{"widest", "%ld credits.\n\n", {INT64_MIN}, "-9223372036854775808 credits.\n\n"},
	text_case{"other_percents_stand", "100% %x %l%", {}, "100% %x %l%"},
	text_case{"placeholder_without_value_stands", "%d and %d", {7}, "7 and %d"},
	text_case{"look_alikes_take_no_value", "%ad %md %zd %l %lx %d", {7}, "%ad %md %zd %l %lx 7"},
	text_case{"a_byte_below_percent_before_d", " dx", {7}, " dx"},
	text_case{"ending_in_percent", std::string("100%\0d %d", 9), {7}, "100%"},
	text_case{"ending_in_percent_l", std::string("%d %l\0d %d", 10), {7, 8}, "7 %l"},
	text_case{"ending_in_percent_ell_after_value", std::string("%l\0dd", 5), {7}, "%l"},
	text_case{"bytes_from_0x80_up", "D\xc3\xa9" "bit : %d \x80\xff", {5}, "D\xc3\xa9" "bit : 5 \x80\xff"}
), table::by_name{});
// clang-format on

TEST(Writing, TypedValuesWidenWithTheirSigns)
{
	static console::dialogue con;
	memory_platform::open(con, {});
	const std::int16_t minutes = -2;
	const std::int32_t credits = -313;
	console::write_text(con, "%d %ld", minutes, credits);
	EXPECT_TRUE(console::close_dialogue(con, "test"));
	EXPECT_EQ(memory_platform::written(), "-2 -313");
}

// Output longer than the dialogue's buffer goes out in full, in order.
TEST(Writing, OutputLongerThanTheBufferArrivesWhole)
{
	static console::dialogue con;
	memory_platform::open(con, {});
	std::string big;
	for (std::size_t i = 0; big.size() < 3 * sizeof con.out_buf + 5; ++i)
		big += static_cast<char>('a' + i % 26);
	console::write_text_values(con, big.c_str(), nullptr, 0);
	EXPECT_TRUE(console::close_dialogue(con, "test"));
	EXPECT_EQ(memory_platform::written(), big);
}

// Once a read or a write has failed, or the input has ended, every later
// read reports no number and stores nothing, and reaches the platform no
// more: neither to read nor to write what the prompts left in the buffer.
struct promise_case {
	const char *name;
	memory_platform::setup calls;
	std::vector<std::int32_t> stored; // the four fields after four prompts and reads
	std::size_t reads;
	std::size_t writes;
	std::string written;
	std::string errors;
};

class Promises : public testing::TestWithParam<promise_case> {};

TEST_P(Promises, HoldAfterAFailureAndAtTheEnd)
{
	const promise_case &c = GetParam();
	static console::dialogue con;
	// Digits left in the buffer by an earlier run: a read that went on
	// after the failure would find them, and store them.
	static const std::string old_digits(sizeof con.in_buf, '9');
	memory_platform::open(con, {.input = old_digits});
	std::int32_t earlier = 0;
	console::read_int32(con, earlier);
	memory_platform::open(con, c.calls);
	std::vector<std::int32_t> stored;
	for (int i = 0; i < 4; ++i) {
		console::write_text(con, "?");
		std::int16_t field = untouched;
		const bool read = console::read_int16(con, field);
		EXPECT_EQ(read, field != untouched) << "read " << i;
		stored.push_back(field);
	}
	EXPECT_EQ(console::close_dialogue(con, "test"), c.errors.empty());
	EXPECT_EQ(stored, c.stored);
	EXPECT_EQ(memory_platform::reads(), c.reads);
	EXPECT_EQ(memory_platform::writes(), c.writes);
	EXPECT_EQ(memory_platform::written(), c.written);
	EXPECT_EQ(memory_platform::errors(), c.errors);
}

const std::string read_failed = "test: read error: " + std::string(std::strerror(EIO)) + "\n";
const std::string write_failed = "test: write error: " + std::string(std::strerror(EIO)) + "\n";
constexpr std::int32_t u = untouched;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Dialogue, Promises, testing::Values(
	promise_case{.name = "read_fails_at_once", .calls = {.input = "12 34 56 78", .read_faults = {{0, EIO}}},
	             .stored = {u, u, u, u}, .reads = 1, .writes = 1, .written = "?", .errors = read_failed},
	promise_case{.name = "read_fails_amid_digits", .calls = {.input = "1234 5", .read_piece = 2, .read_faults = {{1, EIO}}},
	             .stored = {u, u, u, u}, .reads = 2, .writes = 1, .written = "?", .errors = read_failed},
	promise_case{.name = "read_fails_after_a_sign", .calls = {.input = "-5 6", .read_piece = 1, .read_faults = {{1, EIO}}},
	             .stored = {u, u, u, u}, .reads = 2, .writes = 1, .written = "?", .errors = read_failed},
	promise_case{.name = "read_fails_with_bytes_read_before", .calls = {.input = "12 34", .read_piece = 3, .read_faults = {{1, EIO}}},
	             .stored = {12, u, u, u}, .reads = 2, .writes = 2, .written = "??", .errors = read_failed},
	promise_case{.name = "write_fails_with_bytes_read_before", .calls = {.input = "12 34", .read_piece = 3, .write_faults = {{1, EIO}}},
	             .stored = {12, u, u, u}, .reads = 1, .writes = 2, .written = "?", .errors = write_failed},
	promise_case{.name = "write_fails_after_replies_at_hand", .calls = {.input = "12 34 56 ", .write_faults = {{1, EIO}}},
	             .stored = {12, 34, 56, u}, .reads = 1, .writes = 2, .written = "?", .errors = write_failed},
	promise_case{.name = "read_fails_after_a_sign_over_old_digits", .calls = {.input = "5 -", .read_faults = {{1, EIO}}},
	             .stored = {5, u, u, u}, .reads = 2, .writes = 2, .written = "??", .errors = read_failed},
	promise_case{.name = "write_fails_after_a_sign_over_old_digits", .calls = {.input = "5 -", .write_faults = {{1, EIO}}},
	             .stored = {5, u, u, u}, .reads = 1, .writes = 2, .written = "?", .errors = write_failed},
	// The flush before the next read fails while the digits of a reply
	// run to the end of what was read: the old digits after them are no
	// part of it.
	promise_case{.name = "write_fails_while_digits_run_to_the_end_of_a_read", .calls = {.input = "12 34", .write_faults = {{1, EIO}}},
	             .stored = {12, u, u, u}, .reads = 1, .writes = 2, .written = "?", .errors = write_failed},
	promise_case{.name = "end_of_input_is_final", .calls = {.input = "7"},
	             .stored = {7, u, u, u}, .reads = 2, .writes = 2, .written = "????", .errors = ""},
	promise_case{.name = "end_of_input_at_once", .calls = {.input = ""},
	             .stored = {u, u, u, u}, .reads = 1, .writes = 2, .written = "????", .errors = ""}
), table::by_name{});
// clang-format on

// A write that fails between two reads, the next reply already at hand:
// the read after it stores nothing and consumes nothing, what it would
// have read stays for whoever reads next.
TEST(Dialogue, AReadAfterAFailedWriteTakesNothing)
{
	static console::dialogue con;
	memory_platform::open(con, {.input = "5\n7\n", .write_faults = {{0, EIO}}});
	std::int32_t first = untouched;
	EXPECT_TRUE(console::read_int32(con, first));
	EXPECT_EQ(first, 5);
	const std::string longer_than_the_buffer(sizeof con.out_buf + 1, 'x');
	console::write_text_values(con, longer_than_the_buffer.c_str(), nullptr, 0);
	std::int32_t second = untouched;
	EXPECT_FALSE(console::read_int32(con, second));
	EXPECT_EQ(second, untouched);
	EXPECT_EQ(memory_platform::unread(con), "\n7\n");
}

// A dialogue opened again starts with nothing at hand and nothing to write,
// and no failure of its earlier run.
TEST(Dialogue, OpenedAgainStartsEmpty)
{
	static console::dialogue con;
	memory_platform::open(con, {.input = "12 34"});
	std::int32_t field = untouched;
	EXPECT_TRUE(console::read_int32(con, field));
	console::write_text(con, "left over");

	memory_platform::open(con, {.input = "5"});
	EXPECT_TRUE(console::read_int32(con, field));
	EXPECT_EQ(field, 5);
	EXPECT_TRUE(console::close_dialogue(con, "test"));
	EXPECT_EQ(memory_platform::written(), "");

	memory_platform::open(con, {.input = "1", .read_faults = {{0, EIO}}});
	EXPECT_FALSE(console::read_int32(con, field));
	memory_platform::open(con, {.input = "6"});
	EXPECT_TRUE(console::read_int32(con, field));
	EXPECT_EQ(field, 6);
	EXPECT_TRUE(console::close_dialogue(con, "test"));

	// After a write that failed, the next dialogue writes.
	memory_platform::open(con, {.write_faults = {{0, EIO}}});
	console::write_text(con, "lost");
	EXPECT_FALSE(console::close_dialogue(con, "test"));
	memory_platform::open(con, {});
	console::write_text(con, "written");
	EXPECT_TRUE(console::close_dialogue(con, "test"));
	EXPECT_EQ(memory_platform::written(), "written");
	EXPECT_EQ(memory_platform::errors(), "");

	// Left on another input, it reads standard input again.
	con.in_fd = 9;
	memory_platform::open(con, {.input = "8"});
	EXPECT_TRUE(console::read_int32(con, field));
	EXPECT_EQ(field, 8);
	EXPECT_TRUE(console::close_dialogue(con, "test"));

	// Left in the middle of a line, it starts at the start of one.
	con.mid_line = true;
	memory_platform::open(con, {.read_faults = {{0, EIO}}, .one_terminal = true});
	EXPECT_FALSE(console::read_int32(con, field));
	EXPECT_FALSE(console::close_dialogue(con, "test"));
	EXPECT_EQ(memory_platform::errors(), read_failed);
}

// One text longer than all the room for output goes out whole, in turns,
// and nothing is written beyond the dialogue: the bytes that follow it in
// memory keep what they held.
TEST(Dialogue, ATextLongerThanTheOutputBufferStaysWithinIt)
{
	static struct {
		console::dialogue con;
		unsigned char after[8192];
	} memory;
	std::memset(memory.after, 0xa5, sizeof memory.after);
	std::string text;
	while (text.size() < sizeof memory.con.out_buf + 904)
		text += static_cast<char>('a' + text.size() % 26);
	memory_platform::open(memory.con, {});
	console::write_text_values(memory.con, text.c_str(), nullptr, 0);
	EXPECT_TRUE(console::close_dialogue(memory.con, "test"));
	EXPECT_EQ(memory_platform::written(), text);
	EXPECT_EQ(std::count(memory.after, memory.after + sizeof memory.after, 0xa5),
	          static_cast<std::ptrdiff_t>(sizeof memory.after));
}

// What was read ahead is given back once: closing again gives back nothing
// more, and what is read after the close finds each byte once, where a file
// would have it.
TEST(Dialogue, WhatWasReadAheadIsGivenBackOnce)
{
	static console::dialogue con;
	memory_platform::open(con, {.input = "12 50 60"});
	std::int32_t field = untouched;
	EXPECT_TRUE(console::read_int32(con, field));
	EXPECT_TRUE(console::close_dialogue(con, "test"));
	EXPECT_TRUE(console::close_dialogue(con, "test"));
	EXPECT_EQ(memory_platform::give_backs(), 1U);
	EXPECT_EQ(memory_platform::given_back(), std::string(" 50 60").size());
	std::vector<std::int32_t> after;
	while (console::read_int32(con, field))
		after.push_back(field);
	EXPECT_EQ(after, (std::vector<std::int32_t>{50, 60}));
}

// What is waiting to be written reaches the screen before it is blanked,
// and the blanking's own bytes come after it; once the dialogue is over,
// the screen is left alone.
TEST(Dialogue, ClearScreenComesAfterWhatWasWritten)
{
	static console::dialogue con;
	memory_platform::open(con, {.clear_sequence = "<blank>"});
	console::write_text(con, "old ");
	console::clear_screen(con);
	console::write_text(con, "new");
	EXPECT_TRUE(console::close_dialogue(con, "test"));
	EXPECT_EQ(memory_platform::clears(), std::vector<std::size_t>{4});
	EXPECT_EQ(memory_platform::written(), "old <blank>new");

	memory_platform::open(
	    con, {.input = "5", .read_faults = {{0, EIO}}, .clear_sequence = "<blank>"});
	console::write_text(con, "?");
	std::int32_t field = untouched;
	EXPECT_FALSE(console::read_int32(con, field));
	console::clear_screen(con);
	EXPECT_FALSE(console::close_dialogue(con, "test"));
	EXPECT_TRUE(memory_platform::clears().empty());
	EXPECT_EQ(memory_platform::written(), "?");
}

// At its end the dialogue gives back what it read ahead and did not use,
// for the next reader of the input, in one call; with nothing read ahead
// it makes none.
TEST(Dialogue, GivesBackWhatItReadAheadAndDidNotUse)
{
	struct row {
		const char *input;
		std::size_t piece;
		std::size_t replies;
		std::size_t calls;
		std::size_t given_back;
	};
	const row rows[] = {
	    {"5 1 2 3\n313 5\n", 0, 4, 1, 7}, // all but the first four replies
	    {"5 1 2 3\n313 5\n", 3, 4, 1, 2}, // the rest of the piece "3\n3" after 3
	    {"5 1 2 3", 0, 4, 0, 0},          // the input ends with the last reply
	    {"5 1 2 3 ", 2, 4, 1, 1},         // the blank after the last reply stays
	    {"5 x 7", 0, 4, 1, 3},            // a letter stops the replies; it and the rest stay
	};
	static console::dialogue con;
	for (const row &r : rows) {
		SCOPED_TRACE(testing::Message()
		             << "input \"" << r.input << "\" in pieces of " << r.piece);
		memory_platform::open(con, {.input = r.input, .read_piece = r.piece});
		for (std::size_t i = 0; i < r.replies; ++i) {
			std::int16_t field = 0;
			console::read_int16(con, field);
		}
		EXPECT_TRUE(console::close_dialogue(con, "test"));
		EXPECT_EQ(memory_platform::give_backs(), r.calls);
		EXPECT_EQ(memory_platform::given_back(), r.given_back);
	}
}

// The report is one line of at most 512 bytes, its line end kept; the
// program's name goes out as it is, whatever its bytes.
TEST(Dialogue, ReportIsOneLineOfAtMost512Bytes)
{
	static console::dialogue con;
	const std::string reason = ": read error: " + std::string(std::strerror(EIO));
	for (const std::size_t length : {1U, 400U, 496U, 497U, 498U, 511U, 512U, 600U}) {
		const std::string name(length, 'n');
		memory_platform::open(con, {.read_faults = {{0, EIO}}});
		std::int32_t field = untouched;
		EXPECT_FALSE(console::read_int32(con, field));
		EXPECT_FALSE(console::close_dialogue(con, name.c_str()));
		const std::string whole = name + reason;
		EXPECT_EQ(memory_platform::errors(), whole.substr(0, 511) + "\n")
		    << "name of " << length;
	}
	memory_platform::open(con, {.read_faults = {{0, EIO}}});
	std::int32_t field = untouched;
	EXPECT_FALSE(console::read_int32(con, field));
	EXPECT_FALSE(console::close_dialogue(con, "t\xc3\xadmecred \x80\xff"));
	EXPECT_EQ(memory_platform::errors(), "t\xc3\xadmecred \x80\xff" + reason + "\n");
}

// On one screen with the output, the report starts a line of its own; in a
// file or a pipe it stays as it is.
TEST(Dialogue, ReportStartsALineOnTheScreenOfTheOutput)
{
	struct row {
		bool one_terminal;
		const char *prompt;
		std::string errors;
	};
	const row rows[] = {
	    {true, "? ", "\n" + read_failed},
	    {true,
	     "D\xc3\xa9"
	     "bit :\t",
	     "\n" + read_failed},
	    {true, "D\xc3\xa9", "\n" + read_failed},
	    {true, "?\n", read_failed},
	    {true, "", read_failed},
	    {false, "? ", read_failed},
	};
	static console::dialogue con;
	for (const row &r : rows) {
		memory_platform::open(con,
		                      {.read_faults = {{0, EIO}}, .one_terminal = r.one_terminal});
		console::write_text_values(con, r.prompt, nullptr, 0);
		std::int32_t field = untouched;
		EXPECT_FALSE(console::read_int32(con, field));
		EXPECT_FALSE(console::close_dialogue(con, "test"));
		EXPECT_EQ(memory_platform::errors(), r.errors)
		    << "prompt \"" << r.prompt << "\", one terminal: " << r.one_terminal;
	}
}

} // namespace
