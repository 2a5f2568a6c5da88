# SPDX-License-Identifier: ISC
# Two programs given the same replies write the same bytes.
# usage: cmake -DFIRST=PROGRAM -DSECOND=PROGRAM -DSECOND_SOURCE=FILE -DREPLIES=TEXT -DWORK=FILE -P same_output.cmake
file(WRITE ${WORK} "${REPLIES}")
foreach(which FIRST SECOND)
  execute_process(COMMAND ${${which}} INPUT_FILE ${WORK} OUTPUT_VARIABLE out_${which} RESULT_VARIABLE status)
endforeach()
if(NOT out_FIRST STREQUAL out_SECOND)
  message(FATAL_ERROR "${SECOND_SOURCE} does not write what ${FIRST} writes:\n${out_SECOND}\n-- and --\n${out_FIRST}")
endif()
