// SPDX-License-Identifier: ISC
#ifndef CONSOLE_PLATFORM_SIZES_H
#define CONSOLE_PLATFORM_SIZES_H

#include <cstddef>

namespace console::platform {

// A read as large as a pipe's usual capacity, so that one call takes
// whatever a writer left.
constexpr std::size_t read_ahead = 65536;
constexpr std::size_t output_room = 4096;

} // namespace console::platform

#endif
