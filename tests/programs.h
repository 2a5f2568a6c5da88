// SPDX-License-Identifier: ISC
//
// Every program as the tests run it, for tables that cross each program with
// rows of cases: its name, where the built program is, its dialogue's
// routine, replies with which all goes well, and what it then writes.  The
// list itself, `programs`, is made by the build from its list of programs
// (program_list.h), each with its expected texts from tests/expected/.
#ifndef PROGRAMS_H
#define PROGRAMS_H

#include "console/console_dialogue.h"
#include "expected_dialogue.h"
#include "table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct program {
	const char *name;
	const char *path;
	int (*routine)(console::dialogue &con);
	const char *replies;
	std::string whole;             // the output for the replies
	std::string questions;         // all of them, as written before the answer
	std::string_view first_prompt; // what is out before the first read
};

inline program make_program(const char *name, const char *path,
                            int (*routine)(console::dialogue &con), const expected_dialogue &e)
{
	return {name, path, routine, e.replies, e.whole, joined(e.questions), e.questions.front()};
}

// What a console shows of a dialogue as each reply is typed: the reply and
// the line end given after the question that it answers ("? "), one
// question after another.
inline std::string with_echoes(std::string shown, const std::vector<std::string> &replies,
                               const std::string &line_end)
{
	std::size_t at = 0;
	for (const std::string &reply : replies) {
		at = shown.find("? ", at);
		if (at == std::string::npos)
			break;
		at += 2;
		shown.insert(at, reply + line_end);
		at += reply.size() + line_end.size();
	}
	return shown;
}

// The program's usual replies on one line, without its line end.
inline std::string replies_line(const program &prog)
{
	std::string line = prog.replies;
	while (!line.empty() && line.back() == '\n')
		line.pop_back();
	return line;
}

// A program prints as its name, as a table's row does.
using table::operator<<;

// Names a case of a program crossed with a row: PROGRAM_ROW.
template <typename Row>
std::string program_and_row(const testing::TestParamInfo<std::tuple<program, Row>> &info)
{
	return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

#include "program_list.h"

#endif
