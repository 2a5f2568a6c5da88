// SPDX-License-Identifier: ISC
#ifndef CONSOLE_PLATFORM_SIZES_H
#define CONSOLE_PLATFORM_SIZES_H

#include <cstddef>

namespace console::platform {

// A .COM program has one segment of 64 KiB for its code, its data and its
// stack.
constexpr std::size_t read_ahead = 4096;
constexpr std::size_t output_room = 1024;

} // namespace console::platform

#endif
