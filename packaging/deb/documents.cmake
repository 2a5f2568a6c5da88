# SPDX-License-Identifier: ISC
# Run while the Debian package's component is installed: writes its
# documents in Debian's forms, each made from its one source.  MANDIR gets
# each of PROGRAMS' manual pages, as the build made them in PAGES, gzipped (-n keeps the time out); DOCDIR the
# copyright, in Debian's machine-readable format, from LICENSE, and
# changelog.gz from NEWS, with the package's maintainer in its trailer lines.
# Set by the caller: SOURCE, PAGES, PROGRAMS, MAINTAINER, PREFIX, and MANDIR and DOCDIR
# under it.

file(MAKE_DIRECTORY ${MANDIR} ${DOCDIR})
set(written ${DOCDIR}/copyright ${DOCDIR}/changelog.gz)
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND gzip -9nc ${PAGES}/${program}.1 OUTPUT_FILE ${MANDIR}/${program}.1.gz
                  COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND written ${MANDIR}/${program}.1.gz)
endforeach()

file(READ ${SOURCE}/LICENSE licence)
string(REGEX MATCH "^Copyright \\(c\\) ([^\n]*)\n\n(.*)$" _ "${licence}")
set(holders "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" terms)
# Each line of the licence's text indented by one blank; an empty line is " .".
string(REPLACE "\n" "\n " terms " ${terms}")
string(REPLACE "\n \n" "\n .\n" terms "${terms}")
file(WRITE ${DOCDIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: timecred

Files: *
Copyright: ${holders}
License: ISC

License: ISC
${terms}
")

file(READ ${SOURCE}/NEWS changelog)
# The comment lines at the top are for the people who read NEWS.
while(changelog MATCHES "^#")
  string(REGEX REPLACE "^#[^\n]*\n" "" changelog "${changelog}")
endwhile()
string(REGEX REPLACE "\n -- [^\n]*>  " "\n -- ${MAINTAINER}  " changelog "${changelog}")
file(WRITE ${DOCDIR}/changelog "${changelog}")
execute_process(COMMAND gzip -9nf ${DOCDIR}/changelog COMMAND_ERROR_IS_FATAL ANY)
# Whatever the umask of whoever packages: what was written here 0644, and
# every folder of the package 0755, PREFIX's own and those that CPack made
# before any of its install rules ran.
file(CHMOD ${written} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(GLOB_RECURSE folders LIST_DIRECTORIES true ${PREFIX}/*)
foreach(folder IN ITEMS ${PREFIX} LISTS folders)
  if(IS_DIRECTORY ${folder})
    file(CHMOD ${folder} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                     WORLD_EXECUTE)
  endif()
endforeach()
