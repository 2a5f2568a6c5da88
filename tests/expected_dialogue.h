// SPDX-License-Identifier: ISC
//
// How the tests build the dialogue that they expect: from the programs' own
// texts, with numbers where the placeholders stand.  Each program's whole
// dialogues are in tests/expected/PROGRAM.h.
#ifndef EXPECTED_DIALOGUE_H
#define EXPECTED_DIALOGUE_H

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The length of the placeholder ("%d" or "%ld") that stands at `at`, or 0.
inline std::size_t placeholder_length(std::string_view text, std::size_t at)
{
	const std::string_view rest = text.substr(at);
	if (rest.starts_with("%d"))
		return 2;
	return rest.starts_with("%ld") ? 3 : 0;
}

// The text with each placeholder replaced by the next number, in decimal.
inline std::string filled(std::string_view text, std::initializer_list<long long> numbers)
{
	std::string all;
	const long long *number = numbers.begin();
	for (std::size_t at = 0; at < text.size();) {
		const std::size_t len = placeholder_length(text, at);
		if (len != 0 && number != numbers.end()) {
			all += std::to_string(*number++);
			at += len;
		} else {
			all += text[at++];
		}
	}
	return all;
}

// The pieces of a text between its placeholders, empty ones included: each
// number shown stands right after the piece of the same place.
inline std::vector<std::string> pieces(std::string_view text)
{
	std::vector<std::string> all(1);
	for (std::size_t at = 0; at < text.size();) {
		const std::size_t len = placeholder_length(text, at);
		if (len != 0) {
			all.emplace_back();
			at += len;
		} else {
			all.back() += text[at++];
		}
	}
	return all;
}

// What a program writes before it reads, for every question it asks, and
// the whole output of a run on its usual replies.
struct expected_dialogue {
	std::vector<std::string_view> questions;
	const char *replies; // with which all goes well
	std::string whole;   // the output for them
};

// The questions one after another.
inline std::string joined(const std::vector<std::string_view> &texts)
{
	std::string all;
	for (const std::string_view text : texts)
		all += text;
	return all;
}

#endif
