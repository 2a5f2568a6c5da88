// SPDX-License-Identifier: ISC
//
// How a program's output starts on a pseudo-terminal: a terminal that can
// take it gets exactly ESC [ H ESC [ 2 J and then the first prompt; one that
// cannot, and every file and pipe, gets the dialogue text alone.  What the
// dialogue says after its first prompt is the programs' tables' to hold:
// here it only holds no control sequence.
#ifndef SCREEN_H
#define SCREEN_H

#include "programs.h"

#include <gtest/gtest.h>

#include <string>

inline const std::string blank_screen = "\033[H\033[2J";

inline void expect_screen(const std::string &out, bool blanks, const program &prog)
{
	const std::string start = (blanks ? blank_screen : "") + std::string(prog.first_prompt);
	EXPECT_EQ(out.substr(0, start.size()), start);
	EXPECT_EQ(out.find('\033', blanks ? blank_screen.size() : 0), std::string::npos) << out;
}

#endif
