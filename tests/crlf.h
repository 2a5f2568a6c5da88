// SPDX-License-Identifier: ISC
//
// Text with the line ends of DOS and Windows, CR LF: as the programs write
// it there, and as the rows that a screen shows of it.
#ifndef CRLF_H
#define CRLF_H

#include <cstddef>
#include <string>
#include <vector>

// Each line end written as CR LF.
inline std::string with_crlf(const std::string &text)
{
	std::string written;
	for (const char c : text) {
		if (c == '\n')
			written += '\r';
		written += c;
	}
	return written;
}

// The rows between its CR LFs.
inline std::vector<std::string> crlf_rows(const std::string &text)
{
	std::vector<std::string> rows(1);
	for (std::size_t i = 0; i < text.size(); ++i) {
		if (text.compare(i, 2, "\r\n") == 0) {
			rows.emplace_back();
			++i;
		} else {
			rows.back() += text[i];
		}
	}
	return rows;
}

#endif
