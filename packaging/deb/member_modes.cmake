# SPDX-License-Identifier: ISC
# Run by CPack once the Debian package is made (CPACK_POST_BUILD_SCRIPTS):
# CPack gives each member of the package's ar archive (debian-binary,
# control.tar.*, data.tar.*) the mode of the file it packed, which is the
# packer's umask's; dpkg-deb writes 100644 for each, and so is it made here.
# An ar header is 60 bytes: the name (16), time (12), owner (6), group (6),
# mode (8, in octal), size (10) and a 2-byte end; each member's bytes
# follow, padded to an even count.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  file(SIZE ${deb} end)
  set(at 8)
  while(at LESS end)
    file(READ ${deb} header OFFSET ${at} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 size)
    string(STRIP "${size}" size)
    math(EXPR mode_at "${at} + 40")
    execute_process(COMMAND printf "100644  " COMMAND dd of=${deb} bs=1 seek=${mode_at} conv=notrunc status=none
                    COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR at "${at} + 60 + ${size} + ${size} % 2")
  endwhile()
endforeach()
