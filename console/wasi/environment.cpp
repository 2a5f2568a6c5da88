// SPDX-License-Identifier: ISC
//
// The environment as WASI hands it over, into room of its own: wasi-libc's
// getenv would first copy it all into memory that it allocates.
#include "console/posix/environment.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <wasi/api.h>

namespace console::platform {

namespace {

// An environment larger than this is taken to name no terminal.
constexpr std::size_t most_names = 1024;
constexpr std::size_t most_bytes = 32768;

std::uint8_t *names[most_names];
std::uint8_t text[most_bytes];

} // namespace

const char *environment_value(const char *name)
{
	__wasi_size_t count = 0;
	__wasi_size_t size = 0;
	if (__wasi_environ_sizes_get(&count, &size) != 0 || count > most_names ||
	    size > most_bytes || __wasi_environ_get(names, text) != 0)
		return nullptr;
	const std::size_t len = std::strlen(name);
	for (std::size_t i = 0; i < count; ++i) {
		const char *entry = reinterpret_cast<const char *>(names[i]);
		if (std::strncmp(entry, name, len) == 0 && entry[len] == '=')
			return entry + len + 1;
	}
	return nullptr;
}

} // namespace console::platform
