# SPDX-License-Identifier: ISC
# The compile and link flags of the distributions whose builds CI repeats
# (.ci/flag_sets, .ci/packagers), as their tools print them; sourced after
# cmake/ask.sh, for the release's version in Debian's folder.
# shellcheck shell=bash disable=SC2034

# Fedora 41's %{optflags} and %{build_ldflags}, as %cmake passes them.
fedora_cxxflags="-O2 -flto=auto -ffat-lto-objects -fexceptions -g -grecord-gcc-switches -pipe -Wall -Werror=format-security -Wp,-U_FORTIFY_SOURCE,-D_FORTIFY_SOURCE=3 -Wp,-D_GLIBCXX_ASSERTIONS -fstack-protector-strong -m64 -mtune=generic -fasynchronous-unwind-tables -fstack-clash-protection -fcf-protection"
fedora_ldflags="-Wl,-z,relro -Wl,--as-needed -Wl,-z,now"

# Arch Linux's makepkg.conf, with its C++ flags.
arch_cxxflags="-march=x86-64 -mtune=generic -O2 -pipe -fno-plt -fexceptions -Wp,-D_FORTIFY_SOURCE=3 -Wformat -Werror=format-security -fstack-clash-protection -fcf-protection -fno-omit-frame-pointer -mno-omit-leaf-frame-pointer -Wp,-D_GLIBCXX_ASSERTIONS"
arch_ldflags="-Wl,-O1 -Wl,--sort-common -Wl,--as-needed -Wl,-z,relro -Wl,-z,now -Wl,-z,pack-relative-relocs"

# Debian 12: DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags, with
# CPPFLAGS added to CXXFLAGS as debhelper does.
debian_cxxflags="-g -O2 -ffile-prefix-map=/build/timecred-$(ask version)=. -fstack-protector-strong -Wformat -Werror=format-security -Wdate-time -D_FORTIFY_SOURCE=2"
debian_ldflags="-Wl,-z,relro -Wl,-z,now"
