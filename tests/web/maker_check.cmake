# SPDX-License-Identifier: ISC
# The page's maker on parts of its own making, in a folder under BUILD: a
# part that holds a placeholder, or would end its element early, is refused
# with its name; parts that hold what only looks like one ("@media", an
# address) are taken as they stand, each placeholder replaced once.
# usage: cmake -DMAKER=make_page.cmake -DTEMPLATE=page.html.in -DBUILD=DIR -P maker_check.cmake
set(modules ${BUILD}/modules)
set(xterm ${modules}/@xterm/xterm)
file(REMOVE_RECURSE ${BUILD})
file(WRITE ${xterm}/package.json "{\"version\": \"9.9.9\"}")
file(WRITE ${xterm}/css/xterm.css ".xterm { color: red; }\n@media print { .xterm { color: black; } }\n")
file(WRITE ${xterm}/LICENSE "Copyright <someone@example.org>\n")
file(WRITE ${BUILD}/LICENSE "ISC & co.\n")
file(WRITE ${BUILD}/NOTICES "== a-libc ==\n<notice>\n")
file(WRITE ${BUILD}/page.js "window.x = '@@';\n")
file(WRITE ${BUILD}/programs/one.wasm "wasm")

set(failed "")
function(make_page xterm_js)
  file(WRITE ${xterm}/lib/xterm.js "${xterm_js}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${TEMPLATE} -DSCRIPT=${BUILD}/page.js -DMODULES=${modules}
                          -DFOLDER=${BUILD}/programs -DPROGRAMS=one -DVERSION=1.2.3 -DLICENSE=${BUILD}/LICENSE -DNOTICES=${BUILD}/NOTICES
                          -DOUT=${BUILD}/page.html -P ${MAKER}
                  RESULT_VARIABLE status ERROR_VARIABLE said)
  set(status ${status} PARENT_SCOPE)
  set(said "${said}" PARENT_SCOPE)
endfunction()

# What the script holds, and what the refusal names.
foreach(bad IN ITEMS "</script>=</script" "</SCRIPT =</script" "</style>=</style" "<!--=<!--" "@VERSION@=@VERSION@"
                     "@PAGE_SCRIPT@=@PAGE_SCRIPT@")
  string(REPLACE "=" ";" bad "${bad}")
  list(GET bad 0 held)
  list(GET bad 1 named)
  make_page("var a = 1; // ${held}\n")
  string(FIND "${said}" "@TERMINAL_SCRIPT@ holds ${named}" at)
  string(FIND "${said}" "@TERMINAL_SCRIPT@ holds the placeholder ${named}" as_placeholder)
  if(status EQUAL 0 OR (at EQUAL -1 AND as_placeholder EQUAL -1))
    string(APPEND failed "a terminal's script holding ${held} was not refused, naming it: ${said}\n")
  endif()
endforeach()

make_page("var a = 'x@y.z @ok@ @';\n")
file(READ ${BUILD}/page.html page)
foreach(want IN ITEMS "var a = 'x@y.z @ok@ @';" "@media print" "window.x = '@@';" "&lt;someone@example.org&gt;"
                      "ISC &amp; co." "== a-libc ==\n&lt;notice&gt;" "xterm.js 9.9.9" "<title>timecred 1.2.3</title>" "{\"one\":\"d2FzbQ==\"}")
  string(FIND "${page}" "${want}" at)
  if(NOT status EQUAL 0 OR at EQUAL -1)
    string(APPEND failed "the page does not hold ${want} as it stands (${said})\n")
  endif()
endforeach()
string(REGEX MATCH "@[A-Z_]+@" left "${page}")
if(left)
  string(APPEND failed "the page still holds ${left}\n")
endif()
if(failed)
  message(FATAL_ERROR "${failed}")
endif()
