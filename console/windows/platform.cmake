# SPDX-License-Identifier: ISC
# Windows: bytes through the C library's descriptors in text mode, the
# screen blanked through the console's own calls.
set(platform_sources console/windows/platform.cpp)
set(platform_manual_pages OFF)

function(link_for_the_platform target)
endfunction()
