// SPDX-License-Identifier: ISC
//
// Each program says what it is, as Windows reads it (GetFileVersionInfo,
// VerQueryValue): the project's name and version as cmake/project.cmake
// gives them, the licence's holders and ISC as LICENSE names them, the
// program's own name and its description, the NAME line of its manual page.
#include "files.h"
#include "programs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <windows.h>

namespace {

// The words after `start` on the first line of `text` that holds it, up to
// `end`.
std::string between(const std::string &text, const std::string &start, const std::string &end)
{
	const std::size_t at = text.find(start);
	if (at == std::string::npos)
		return "";
	const std::size_t from = at + start.size();
	return text.substr(from, text.find(end, from) - from);
}

class VersionResource : public testing::TestWithParam<program> {};

TEST_P(VersionResource, SaysWhatTheProgramIs)
{
	const program &prog = GetParam();
	const std::string version =
	    between(contents_of(SOURCE_DIR "/cmake/project.cmake"), "set(timecred_version ", ")");
	const std::string holders = between(contents_of(SOURCE_DIR "/LICENSE"), "", "\n");
	const std::string name = prog.name;
	const std::string description =
	    between(contents_of(SOURCE_DIR "/man/" + name + ".1.in"), name + " \\- ", "\n");
	ASSERT_FALSE(version.empty());
	ASSERT_EQ(holders.rfind("Copyright (c) ", 0), 0U) << holders;
	ASSERT_FALSE(description.empty());

	DWORD ignored = 0;
	const DWORD size = GetFileVersionInfoSizeA(prog.path, &ignored);
	ASSERT_GT(size, 0U) << prog.path << " has no version resource";
	std::vector<char> info(size);
	ASSERT_TRUE(GetFileVersionInfoA(prog.path, 0, size, info.data()));

	const auto value = [&info](const std::string &field) {
		char *text = nullptr;
		UINT len = 0;
		const std::string path = "\\StringFileInfo\\040904B0\\" + field;
		if (!VerQueryValueA(info.data(), path.c_str(), reinterpret_cast<void **>(&text),
		                    &len) ||
		    text == nullptr)
			return std::string("(none)");
		return std::string(text);
	};
	EXPECT_EQ(value("ProductName"), "timecred");
	EXPECT_EQ(value("ProductVersion"), version);
	EXPECT_EQ(value("FileVersion"), version);
	EXPECT_EQ(value("FileDescription"), description);
	EXPECT_EQ(value("InternalName"), name);
	EXPECT_EQ(value("OriginalFilename"), name + ".exe");
	EXPECT_EQ(value("LegalCopyright"), holders + "; ISC licence");

	VS_FIXEDFILEINFO *fixed = nullptr;
	UINT len = 0;
	ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void **>(&fixed), &len));
	ASSERT_NE(fixed, nullptr);
	const std::string numbers = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
	                            std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
	                            std::to_string(HIWORD(fixed->dwFileVersionLS));
	EXPECT_EQ(numbers, version);
	EXPECT_EQ(LOWORD(fixed->dwFileVersionLS), 0);
	EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
	EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
	EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

INSTANTIATE_TEST_SUITE_P(Programs, VersionResource, testing::ValuesIn(programs), table::by_name{});

} // namespace
