# SPDX-License-Identifier: ISC
# Writes the Debian package's documents, each made from its one source:
# DIR/copyright, in Debian's machine-readable format, from LICENSE, and
# DIR/changelog from NEWS, with the package's maintainer in its trailer lines.
# usage: cmake -DSOURCE=DIR -DDIR=DIR -DMAINTAINER=TEXT -P debian_docs.cmake

file(READ ${SOURCE}/LICENSE licence)
string(REGEX MATCH "^Copyright \\(c\\) ([^\n]*)\n\n(.*)$" _ "${licence}")
set(holders "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" terms)
# Each line of the licence's text indented by one blank; an empty line is " .".
string(REPLACE "\n" "\n " terms " ${terms}")
string(REPLACE "\n \n" "\n .\n" terms "${terms}")
file(WRITE ${DIR}/copyright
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
file(WRITE ${DIR}/changelog "${changelog}")
