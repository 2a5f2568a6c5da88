# SPDX-License-Identifier: ISC
# Makes the page, one HTML file that fetches nothing: the template with the
# terminal's script, style and licence (from MODULES, the npm packages'
# folder) and each program of PROGRAMS, asyncified, from FOLDER/NAME.wasm,
# in base64.
# usage: cmake -DTEMPLATE=page.html.in -DSCRIPT=page.js -DMODULES=DIR -DFOLDER=DIR
#              -DPROGRAMS=LIST -DVERSION=V -DLICENSE=FILE -DOUT=FILE -P make_page.cmake
set(xterm ${MODULES}/@xterm/xterm)
file(READ ${TEMPLATE} page)
file(READ ${xterm}/package.json xterm_package)
string(JSON xterm_version GET "${xterm_package}" version)
file(READ ${xterm}/lib/xterm.js xterm_js)
# Its source map is not in the page: no tool is to look for it.
string(REGEX REPLACE "\n//# sourceMappingURL=[^\n]*$" "" xterm_js "${xterm_js}")
file(READ ${xterm}/css/xterm.css xterm_css)
file(READ ${xterm}/LICENSE xterm_licence)
file(READ ${LICENSE} licence)
file(READ ${SCRIPT} script)
set(programs "{")
set(links "")
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND base64 -w 0 ${FOLDER}/${program}.wasm OUTPUT_VARIABLE encoded COMMAND_ERROR_IS_FATAL ANY)
  if(NOT programs STREQUAL "{")
    string(APPEND programs ",")
  endif()
  string(APPEND programs "\"${program}\":\"${encoded}\"")
  string(APPEND links "<a href=\"#${program}\">${program}</a>")
endforeach()
string(APPEND programs "}")
# Text that the page shows as text: the licences' few characters of HTML.
foreach(text IN ITEMS licence xterm_licence)
  string(REPLACE "&" "&amp;" ${text} "${${text}}")
  string(REPLACE "<" "&lt;" ${text} "${${text}}")
  string(REPLACE ">" "&gt;" ${text} "${${text}}")
endforeach()
foreach(pair IN ITEMS "VERSION;VERSION" "XTERM_VERSION;xterm_version" "XTERM_CSS;xterm_css" "XTERM_JS;xterm_js"
                      "XTERM_LICENSE;xterm_licence" "LICENSE;licence" "LINKS;links" "PROGRAMS;programs"
                      "PAGE_JS;script")
  list(GET pair 0 placeholder)
  list(GET pair 1 variable)
  string(REPLACE "@${placeholder}@" "${${variable}}" page "${page}")
endforeach()
file(WRITE ${OUT} "${page}")
