# SPDX-License-Identifier: ISC
# Where the release's version stands besides cmake/project.cmake: the
# newest entry of NEWS, "timecred (VERSION) ...", and each manual page's
# .TH line, "timecred VERSION" among its fields.  Each reads as "" when
# it names none.  The release's date stands once, in the trailer line of
# that entry of NEWS; the pages' .TH lines give its day.

function(news_version source out)
  file(READ ${source}/NEWS news)
  set(version "")
  if(news MATCHES "\ntimecred \\(([^)]*)\\)")
    set(version ${CMAKE_MATCH_1})
  endif()
  set(${out} "${version}" PARENT_SCOPE)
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

function(page_version page out)
  file(STRINGS ${page} title REGEX "^\\.TH ")
  set(version "")
  if(title MATCHES "^\\.TH .* \"timecred ([^\"]*)\" ")
    set(version ${CMAKE_MATCH_1})
  endif()
  set(${out} "${version}" PARENT_SCOPE)
endfunction()

# Fails, naming the file, where NEWS or a program's page names another
# version than `version`, or a page another day than NEWS.
function(check_versions source version programs)
  news_version(${source} news)
  if(NOT news STREQUAL version)
    message(FATAL_ERROR "NEWS: the newest entry is not timecred (${version}): '${news}'")
  endif()
  news_date(${source} _ day)
  foreach(program IN LISTS programs)
    page_version(${source}/man/${program}.1 page)
    if(NOT page STREQUAL version)
      message(FATAL_ERROR "man/${program}.1: its .TH line does not name timecred ${version}: '${page}'")
    endif()
    file(STRINGS ${source}/man/${program}.1 title REGEX "^\\.TH ")
    if(NOT title MATCHES "^\\.TH [^ ]+ [0-9]+ ${day} ")
      message(FATAL_ERROR "man/${program}.1: its .TH line does not give the day of NEWS, ${day}: '${title}'")
    endif()
  endforeach()
endfunction()
