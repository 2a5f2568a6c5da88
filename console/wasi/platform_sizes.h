// SPDX-License-Identifier: ISC
#ifndef CONSOLE_PLATFORM_SIZES_H
#define CONSOLE_PLATFORM_SIZES_H

#include <cstddef>

namespace console::platform {

// As on POSIX: a read as large as a pipe's usual capacity on the host.
constexpr std::size_t read_ahead = 65536;
constexpr std::size_t output_room = 4096;

} // namespace console::platform

#endif
