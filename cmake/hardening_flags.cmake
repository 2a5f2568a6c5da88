# SPDX-License-Identifier: ISC
# The hardening of Release builds for Linux, as Debian 12 builds its packages
# (dpkg-buildflags with hardening=+all), each flag standing here once: the
# build takes them (hardening.cmake), the benchmark's references are built
# with them (cmake/ask.cmake), and docs/building.md quotes them, held to
# these by the project_facts test.
set(hardening_compile_flags -fstack-protector-strong -fstack-clash-protection)
# Only where nobody chose a level of fortification before.
set(hardening_fortify_flag -D_FORTIFY_SOURCE=2)
set(hardening_format_flags -Wformat -Werror=format-security)
set(hardening_link_flags -Wl,-z,relro -Wl,-z,now)
