# Runs the include check on FILES with ALLOWED, as the build runs it, and passes only when the check stops the build
# with the fault that FAULT names: a message alone, with the build going on, is no refusal.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -D FILES=${FILES} -D ALLOWED=${ALLOWED} -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
# CMake breaks a long message at its blanks.
string(REGEX REPLACE "[ \n]+" " " output "${output}")
if(result EQUAL 0)
  message(FATAL_ERROR "The check let the build go on:\n${output}")
endif()
string(FIND "${output}" "${FAULT}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "The check stopped the build, but not for '${FAULT}':\n${output}")
endif()
