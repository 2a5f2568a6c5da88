// SPDX-License-Identifier: ISC
//
// What the tests expect DOS's programs to say for DOS's error codes: the
// names of DOS's manuals, and for any other code "Unknown error".  The
// run-time's own table (console/dos/runtime.cpp) stands apart on purpose:
// this one is what it is held to.
#ifndef DOS_ERROR_WORDS_H
#define DOS_ERROR_WORDS_H

#include <map>
#include <string>

inline std::string dos_error_words(int code)
{
	static const std::map<int, std::string> words = {
	    {1, "Invalid function"},    {2, "File not found"},
	    {3, "Path not found"},      {4, "Too many open files"},
	    {5, "Access denied"},       {6, "Invalid handle"},
	    {8, "Insufficient memory"}, {12, "Invalid access"},
	    {15, "Invalid drive"},      {19, "Disk write-protected"},
	    {21, "Drive not ready"},    {29, "Write fault"},
	    {30, "Read fault"},         {31, "General failure"},
	    {32, "Sharing violation"},  {39, "Disk full"}};
	const auto found = words.find(code);
	return found != words.end() ? found->second : "Unknown error";
}

#endif
