# SPDX-License-Identifier: ISC
# Where the release's version stands besides cmake/project.cmake: the
# newest entry of NEWS, "timecred (VERSION) ...", and each manual page's
# .TH line, "timecred VERSION" among its fields.  Each reads as "" when
# it names none.

function(news_version source out)
  file(READ ${source}/NEWS news)
  set(version "")
  if(news MATCHES "\ntimecred \\(([^)]*)\\)")
    set(version ${CMAKE_MATCH_1})
  endif()
  set(${out} "${version}" PARENT_SCOPE)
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
# version than `version`.
function(check_versions source version programs)
  news_version(${source} news)
  if(NOT news STREQUAL version)
    message(FATAL_ERROR "NEWS: the newest entry is not timecred (${version}): '${news}'")
  endif()
  foreach(program IN LISTS programs)
    page_version(${source}/man/${program}.1 page)
    if(NOT page STREQUAL version)
      message(FATAL_ERROR "man/${program}.1: its .TH line does not name timecred ${version}: '${page}'")
    endif()
  endforeach()
endfunction()
