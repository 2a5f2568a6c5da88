// SPDX-License-Identifier: ISC
//
// One variable of the environment, as getenv gives it: null where it is not
// set.  The C library's own on POSIX (environment.cpp); on WASI, read
// without allocating (console/wasi/environment.cpp).
#ifndef CONSOLE_POSIX_ENVIRONMENT_H
#define CONSOLE_POSIX_ENVIRONMENT_H

namespace console::platform {

const char *environment_value(const char *name);

} // namespace console::platform

#endif
