// What the console dialogue needs of its platform, one file per platform:
// moving bytes through file descriptors, and blanking the screen.
#ifndef CONSOLE_PLATFORM_H
#define CONSOLE_PLATFORM_H

#include <cstddef>

namespace console::platform {

// As read(2) and write(2): the number of bytes moved, 0 at the end of
// input, or -1 with errno set.
long read_some(int fd, unsigned char *bytes, std::size_t len);
long write_some(int fd, const char *bytes, std::size_t len);

constexpr int standard_input = 0;
constexpr int standard_output = 1;
constexpr int standard_error = 2;

} // namespace console::platform

#endif
