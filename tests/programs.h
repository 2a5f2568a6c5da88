// SPDX-License-Identifier: ISC
//
// Both programs as the tests run them, for tables that cross each program
// with rows of cases: where the built program is, replies with which all
// goes well, and what it then writes.
#ifndef PROGRAMS_H
#define PROGRAMS_H

#include "expected_dialogue.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

struct program {
	const char *name;
	const char *path;
	const char *replies;
	std::string whole;             // the output for the replies
	std::string questions;         // all of them, as written before the answer
	std::string_view first_prompt; // what is out before the first read
};

inline const program programs[] = {
    {"timecred", TIMECRED_PATH, "5 1 2 3\n", timecred_answer(1, 2, 3, 313),
     joined(timecred_questions), timecred_questions[0]},
    {"credtime", CREDTIME_PATH, "313 5\n", credtime_answer(313, 5, 1, 2, 3),
     joined(credtime_questions), credtime_questions[0]},
};

inline std::ostream &operator<<(std::ostream &os, const program &p)
{
	return os << p.name;
}

// Names a case of a program crossed with a row: PROGRAM_ROW.
template <typename Row>
std::string program_and_row(const testing::TestParamInfo<std::tuple<program, Row>> &info)
{
	return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

#endif
