# SPDX-License-Identifier: ISC
# Where the release's version stands besides cmake/project.cmake: the
# newest entry of NEWS, "timecred (VERSION) DISTRIBUTION; ...", which reads
# as "" when it names none.  The release's date stands once, in the trailer
# line of that entry; the build writes both into the manual pages.
# An entry still being written names UNRELEASED as its distribution, as
# Debian's do: every build takes it but a release's.

# The newest entry's version, and with a third argument its distribution.
function(news_version source out)
  file(READ ${source}/NEWS news)
  set(version "")
  set(distribution "")
  if(news MATCHES "\ntimecred \\(([^)]*)\\) ([^;\n]*);")
    set(version ${CMAKE_MATCH_1})
    set(distribution ${CMAKE_MATCH_2})
  endif()
  set(${out} "${version}" PARENT_SCOPE)
  if(ARGC GREATER 2)
    set(${ARGV2} "${distribution}" PARENT_SCOPE)
  endif()
endfunction()

# Fails where the newest entry of NEWS is not released yet.
function(check_released source)
  news_version(${source} _ distribution)
  if(distribution STREQUAL "UNRELEASED")
    message(FATAL_ERROR "NEWS: the newest entry is UNRELEASED: give it its distribution, unstable, to release it")
  endif()
endfunction()

# The date of the newest entry of NEWS, as it stands there ("Tue, 22 Dec
# 2026 12:00:00 +0000"), and its day as YYYY-MM-DD.
function(news_date source out day_out)
  file(READ ${source}/NEWS news)
  if(NOT news MATCHES "\n -- [^\n]*>  ([A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9]+) [^\n]*)\n")
    message(FATAL_ERROR "NEWS: the newest entry has no trailer line with its date")
  endif()
  set(date "${CMAKE_MATCH_1}")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months ${CMAKE_MATCH_3} month)
  math(EXPR month "${month} + 1")
  math(EXPR day "${CMAKE_MATCH_2}")
  foreach(part month day)
    if(${part} LESS 10)
      set(${part} 0${${part}})
    endif()
  endforeach()
  set(${out} "${date}" PARENT_SCOPE)
  set(${day_out} "${CMAKE_MATCH_4}-${month}-${day}" PARENT_SCOPE)
endfunction()

# Fails where NEWS's newest entry names another version than `version`.
function(check_versions source version)
  news_version(${source} news)
  if(NOT news STREQUAL version)
    message(FATAL_ERROR "NEWS: the newest entry is timecred (${news}), and cmake/project.cmake says ${version}: "
                        "the two give the release's version together")
  endif()
endfunction()
