// SPDX-License-Identifier: ISC
#include "console/posix/environment.h"

#include <cstdlib>

namespace console::platform {

// Passes on getenv's own pointer, uncopied: callers must neither free nor modify it.
const char *environment_value(const char *name)
{
	return std::getenv(name);
}

} // namespace console::platform
