// SPDX-License-Identifier: ISC
//
// Both programs' dialogues on the memory platform, whose reads and writes
// misbehave as system calls may: an error is reported at once and never
// retried, whatever its number (an interrupted call is the platform's to
// make again, so one that reaches the dialogue has failed); a write that
// takes part of its bytes, or none, is neither lost nor taken for success.
#include "memory_platform.h"
#include "programs.h"
#include "table.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <tuple>

namespace {

using table::operator<<;

enum class shown { whole, first_prompt, nothing };

// How many calls a case expects: so many, one for each byte of the output,
// or any number.
struct expected_calls {
	std::optional<std::size_t> count;
	bool one_a_byte = false;
};
constexpr expected_calls exactly(std::size_t count)
{
	return {count};
}
constexpr expected_calls one_a_byte{std::nullopt, true};
constexpr expected_calls any_number{};

struct call_case {
	const char *name;
	memory_platform::setup calls; // the replies are the program's own
	shown output;
	const char *failure;   // "read" or "write", or nullptr
	int error;             // its errno
	expected_calls reads;  // of read_some
	expected_calls writes; // of write_some on standard output
};

// Every misbehaving call comes first: interrupted, one that would block,
// and one other error each way, which stands for any errno.  A first read
// that fails leaves the first prompt out, a first write that fails leaves
// nothing, and neither is called again.  Where all goes well the replies take one read, and the
// output two writes: the first prompt before that read, the rest at the end.
// clang-format off
const call_case cases[] = {
	// name                          calls                              output               failure  error   reads        writes
	{"read_would_block",             {.read_faults = {{0, EAGAIN}}},    shown::first_prompt, "read",  EAGAIN, exactly(1),  exactly(1)},
	{"read_input_output_error",      {.read_faults = {{0, EIO}}},       shown::first_prompt, "read",  EIO,    exactly(1),  exactly(1)},
	{"read_interrupted",             {.read_faults = {{0, EINTR}}},     shown::first_prompt, "read",  EINTR,  exactly(1),  exactly(1)},
	{"read_a_byte_at_a_time",        {.read_piece = 1},                 shown::whole,        nullptr, 0,      any_number,  any_number},
	{"write_not_permitted",          {.write_faults = {{0, EPERM}}},    shown::nothing,      "write", EPERM,  exactly(0),  exactly(1)},
	{"write_would_block",            {.write_faults = {{0, EAGAIN}}},   shown::nothing,      "write", EAGAIN, exactly(0),  exactly(1)},
	{"write_takes_nothing",          {.write_faults = {{0, 0}}},        shown::nothing,      "write", EIO,    exactly(0),  exactly(1)},
	{"write_interrupted",            {.write_faults = {{0, EINTR}}},    shown::nothing,      "write", EINTR,  exactly(0),  exactly(1)},
	{"write_a_byte_at_a_time",       {.write_piece = 1},                shown::whole,        nullptr, 0,      exactly(1),  one_a_byte},
	{"write_three_bytes_at_a_time",  {.write_piece = 3},                shown::whole,        nullptr, 0,      exactly(1),  any_number},
};
// clang-format on

class SystemCalls : public testing::TestWithParam<std::tuple<program, call_case>> {};

TEST_P(SystemCalls, AreNeitherLostNorRetriedOnError)
{
	const program &prog = std::get<0>(GetParam());
	const call_case &c = std::get<1>(GetParam());
	static console::dialogue con;
	memory_platform::setup calls = c.calls;
	calls.input = prog.replies;
	memory_platform::open(con, calls);
	const int status = prog.routine(con);

	switch (c.output) {
	case shown::whole:
		EXPECT_EQ(memory_platform::written(), prog.whole);
		break;
	case shown::first_prompt:
		EXPECT_EQ(memory_platform::written(), prog.first_prompt);
		break;
	case shown::nothing:
		EXPECT_EQ(memory_platform::written(), "");
		break;
	}
	if (c.failure == nullptr) {
		EXPECT_EQ(memory_platform::errors(), "");
		EXPECT_EQ(status, 0);
	} else {
		EXPECT_EQ(memory_platform::errors(), std::string(prog.name) + ": " + c.failure +
		                                         " error: " + std::strerror(c.error) +
		                                         "\n");
		EXPECT_EQ(status, 1);
	}
	if (c.reads.count) {
		EXPECT_EQ(memory_platform::reads(), *c.reads.count);
	}
	if (c.writes.count) {
		EXPECT_EQ(memory_platform::writes(), *c.writes.count);
	} else if (c.writes.one_a_byte) {
		EXPECT_EQ(memory_platform::writes(), prog.whole.size());
	}
}

INSTANTIATE_TEST_SUITE_P(Misbehaving, SystemCalls,
                         testing::Combine(testing::ValuesIn(programs), testing::ValuesIn(cases)),
                         program_and_row<call_case>);

} // namespace
