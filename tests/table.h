// SPDX-License-Identifier: ISC
//
// The rows of the tests' tables, a program among them: each has a name,
// which GoogleTest prints for it, and which names its case.  A file of
// tables says `using table::operator<<;` where its rows stand, so that
// GoogleTest finds it beside them.
#ifndef TABLE_H
#define TABLE_H

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace table {

template <typename Row>
concept named = requires(const Row &row)
{
	{
		row.name
		} -> std::convertible_to<std::string_view>;
};

template <named Row>
std::ostream &operator<<(std::ostream &os, const Row &row)
{
	return os << row.name;
}

// The case's name, INSTANTIATE_TEST_SUITE_P's last argument: the row's.
struct by_name {
	template <named Row>
	std::string operator()(const testing::TestParamInfo<Row> &info) const
	{
		return std::string(info.param.name);
	}
};

} // namespace table

#endif
