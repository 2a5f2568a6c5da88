// SPDX-License-Identifier: ISC
//
// The commands that the README of a download (Windows', DOS's) shows: each
// is a block of lines set in by two blanks.  A test of the download's
// system runs them in its shell, each block one row of its table, quoted
// from the README as it stands; a block that no row quotes is a command that
// nothing runs, unless it is a listing: a file's contents (the replies), or
// the programs named in a column ("timecred  asks ...").
#ifndef DOWNLOAD_README_H
#define DOWNLOAD_README_H

#include "files.h"
#include "programs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The blocks of the README, each a line a command, without its two blanks.
inline std::vector<std::string> indented_blocks(const std::string &path)
{
	std::vector<std::string> blocks;
	bool inside = false;
	bool after_empty = true;
	std::string line;
	for (const char c : contents_of(path) + "\n") {
		if (c == '\r')
			continue;
		if (c != '\n') {
			line += c;
			continue;
		}
		// Set in after an empty line: the lines of a list's item go on
		// set in too, but right after the item's first.
		const bool set_in = line.starts_with("  ") && line.size() > 2 && line[2] != ' ';
		if (set_in && !inside && after_empty)
			blocks.emplace_back();
		if (set_in && (inside || after_empty))
			blocks.back() += line.substr(2) + "\n";
		inside = (inside || after_empty) && (set_in || line.starts_with("   "));
		after_empty = line.empty();
		line.clear();
	}
	return blocks;
}

// The name as DOS shows it, in capitals.
inline std::string in_capitals(std::string name)
{
	for (char &c : name)
		if (c >= 'a' && c <= 'z')
			c = static_cast<char>(c - 'a' + 'A');
	return name;
}

inline bool is_listing(const std::string &block)
{
	return std::ranges::any_of(programs, [&block](const program &prog) {
		return block == replies_line(prog) + "\n" ||
		       block.starts_with(std::string(prog.name) + "  ") ||
		       block.starts_with(in_capitals(prog.name) + "  ");
	});
}

// Every block of the README that is no listing is one of `quoted`.
inline void expect_every_command_quoted(const std::string &readme,
                                        const std::vector<std::string> &quoted)
{
	const std::vector<std::string> blocks = indented_blocks(readme);
	for (const std::string &q : quoted) {
		bool found = false;
		for (const std::string &block : blocks)
			found = found || block == q;
		EXPECT_TRUE(found) << readme << " no longer shows these commands:\n" << q;
	}
	for (const std::string &block : blocks) {
		bool found = is_listing(block);
		for (const std::string &q : quoted)
			found = found || block == q;
		EXPECT_TRUE(found) << readme << " shows commands that no test runs:\n" << block;
	}
}

#endif
