// SPDX-License-Identifier: ISC
#ifndef CONSOLE_PLATFORM_SIZES_H
#define CONSOLE_PLATFORM_SIZES_H

#include <cstddef>

namespace console::platform {

// As on POSIX: one read takes whatever a pipe holds, and the output
// goes out in a few calls.
constexpr std::size_t read_ahead = 65536;
constexpr std::size_t output_room = 4096;

} // namespace console::platform

#endif
