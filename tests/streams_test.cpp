// SPDX-License-Identifier: ISC
// Huge, slow and broken streams: the programs answer exactly as with a
// short reply typed at once, or fail as Unix tools do.
#include "posix/run_setup.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <variant>

namespace {

using table::operator<<;

const std::string timecred_313 = timecred_answer(1, 2, 3, 313);
const std::string credtime_313 = credtime_answer(313, 5, 1, 2, 3);

const std::size_t mib = std::size_t{1024} * 1024;
const std::string blanks(64 * std::size_t{1024}, ' ');

// Bytes one by one, with a pause after each, as a slow pipe hands them over.
std::vector<feed_piece> slowly(const std::string &text)
{
	std::vector<feed_piece> feed;
	for (const char c : text)
		feed.push_back({std::string(1, c), 1, 20});
	return feed;
}

struct stream_case {
	const char *name;
	const char *program;
	posix_setup setup;
	std::string output;
	int status;
};

// What the case ran to: its output and status, and nothing on standard
// error.
void expect_answer(const stream_case &c, const posix_result &r)
{
	EXPECT_EQ(r.out, c.output);
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.status, c.status);
}

// Why the case cannot be had where the programs under test run, if it
// cannot.
std::string not_had_here([[maybe_unused]] const stream_case &c)
{
#ifdef TESTED_ON_WASI
	if (c.status == 128 + SIGPIPE)
		return "WASI has no signals: a reader gone is a write error there (wasi_test)";
#endif
	return "";
}

class Streams : public testing::TestWithParam<stream_case> {};

TEST_P(Streams, AnswerAsWithAShortReply)
{
	const stream_case &c = GetParam();
	if (const std::string why = not_had_here(c); !why.empty())
		GTEST_SKIP() << why;
	expect_answer(c, run_posix(c.program, c.setup));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Inputs, Streams, testing::Values(
	stream_case{"gibibyte_of_blanks_first", timecred_program.path,
	            {.in = stdin_is::pipe{{{blanks, 16 * std::size_t{1024}}, {"5 1 2 3\n"}}}}, timecred_313, 0},
	stream_case{"hundred_megabytes_of_leading_zeros", credtime_program.path,
	            {.in = stdin_is::pipe{{{"0"}, {std::string(mib, '0'), 100}, {"313 5\n"}}}}, credtime_313, 0},
	// Each reply saturates on its tenth nine; the rest of the run answers
	// the later questions and is never read to its end.
	stream_case{"hundred_megabytes_of_nines", timecred_program.path,
	            {.in = stdin_is::pipe{{{std::string(mib, '9'), 100}}}},
	            timecred_answer(-1, -1, -1, 60), 0},
	stream_case{"hundred_megabytes_of_ones", credtime_program.path,
	            {.in = stdin_is::pipe{{{std::string(mib, '1'), 100}}}},
	            credtime_answer(2147483647, -1, -35791394, -7, 0), 0},
	stream_case{"ten_megabyte_line_without_line_end", timecred_program.path,
	            {.in = stdin_is::pipe{{{"5 1 2"}, {std::string(mib, '\t'), 5}, {std::string(mib, ' '), 5}, {"3"}}}},
	            timecred_313, 0},
	// Each program's second read hands over seven blanks, fewer than its
	// first: the eighth byte of a word is the first read's, no input.
	stream_case{"timecred_short_read_after_a_longer_one", timecred_program.path,
	            {.in = stdin_is::pipe{{{"5\n" + std::string(30, ' '), 1, 0, true}, {std::string(7, ' '), 1, 0, true}, {"2\n3\n4\n"}}}},
	            timecred_answer(2, 3, 4, 619), 0},
	stream_case{"credtime_short_read_after_a_longer_one", credtime_program.path,
	            {.in = stdin_is::pipe{{{"313\n" + std::string(28, ' '), 1, 0, true}, {std::string(7, ' '), 1, 0, true}, {"5\n"}}}},
	            credtime_313, 0},
	stream_case{"timecred_slow_pipe", timecred_program.path, {.in = stdin_is::pipe{slowly("5\n1\n2\n3\n")}}, timecred_313, 0},
	stream_case{"credtime_slow_pipe", credtime_program.path, {.in = stdin_is::pipe{slowly("313\n5\n")}}, credtime_313, 0},
	stream_case{"timecred_from_dev_null", timecred_program.path, {.in = stdin_is::file{"/dev/null"}},
	            timecred_answer(0, 0, 0, 0), 0},
	stream_case{"credtime_from_dev_null", credtime_program.path, {.in = stdin_is::file{"/dev/null"}},
	            credtime_no_time(0), 1},
	stream_case{"timecred_into_closed_pipe", timecred_program.path,
	            {.in = stdin_is::bytes{"5 1 2 3\n"}, .out = stdout_is::broken_pipe{}}, "", 128 + SIGPIPE},
	stream_case{"credtime_into_closed_pipe", credtime_program.path,
	            {.in = stdin_is::bytes{"313 5\n"}, .out = stdout_is::broken_pipe{}}, "", 128 + SIGPIPE}
), table::by_name{});
// clang-format on

// A stream in non-blocking mode, left so by another program or set by the
// writer of a pipe, is waited on as any other: the program answers as soon
// as the replies come, or the output drains, and uses next to no processor
// time meanwhile.
class Waits : public testing::TestWithParam<stream_case> {};

TEST_P(Waits, AsForAnyStreamWithoutSpinning)
{
	const stream_case &c = GetParam();
	if (const std::string why = not_had_here(c); !why.empty())
		GTEST_SKIP() << why;
	const posix_result r = run_posix(c.program, c.setup);
	if (!r.skipped.empty())
		GTEST_SKIP() << r.skipped;
	expect_answer(c, r);
	// Spinning through the half second would take most of it.
	EXPECT_LT(r.cpu_ms, 200) << "processor time while waiting half a second";
}

std::vector<feed_piece> half_a_second_later(const char *replies)
{
	return {{"", 1, 500}, {replies}};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(NonBlocking, Waits, testing::Values(
	stream_case{"pipe_answered_later", timecred_program.path,
	            {.in = stdin_is::pipe{half_a_second_later("5 1 2 3\n"), true}}, timecred_313, 0},
	stream_case{"pipe_closed_later_without_a_reply", credtime_program.path,
	            {.in = stdin_is::pipe{{{"", 1, 500}}, true}}, credtime_no_time(0), 1},
	stream_case{"terminal_answered_later", credtime_program.path,
	            {.in = stdin_is::terminal{half_a_second_later("313 5\n"), true}},
	            credtime_313, 0},
	stream_case{"output_pipe_full_for_a_while", timecred_program.path,
	            {.in = stdin_is::bytes{"5 1 2 3\n"}, .out = stdout_is::full_pipe{500}}, timecred_313, 0},
	stream_case{"output_pipe_full_then_closed", credtime_program.path,
	            {.in = stdin_is::bytes{"313 5\n"}, .out = stdout_is::full_pipe{500, true}},
	            "", 128 + SIGPIPE}
), table::by_name{});
// clang-format on

} // namespace
