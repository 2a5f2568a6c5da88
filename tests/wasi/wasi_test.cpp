// SPDX-License-Identifier: ISC
//
// What WASI changes, run under node as the download runs: there are no
// signals, so a write to a pipe whose reader is gone is a write error, with
// its report and status 1, where a native program ends by SIGPIPE.
#include "posix/run_setup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using table::operator<<;

class OnWasi : public testing::TestWithParam<program> {};

TEST_P(OnWasi, AReaderGoneIsAWriteError)
{
	const program &prog = GetParam();
	const posix_result r = run_posix(
	    prog.path, {.in = stdin_is::bytes{prog.replies}, .out = stdout_is::broken_pipe{}});
	EXPECT_EQ(r.out, "");
	EXPECT_EQ(r.err, std::string(prog.name) + ": write error: Broken pipe\n");
	EXPECT_EQ(r.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Programs, OnWasi, testing::ValuesIn(programs), table::by_name{});

} // namespace
