# Runs RUNNER with ARGS in WORKDIR; passes when it exits with STATUS (a signal never matches)
# and its output matches every regular expression in EXPECT. ARGS and EXPECT are lists joined
# by '|'.
string(REPLACE "|" ";" ARGS "${ARGS}")
string(REPLACE "|" ";" EXPECT "${EXPECT}")
execute_process(COMMAND ${RUNNER} ${ARGS}
  WORKING_DIRECTORY ${WORKDIR}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("${out}${err}")
if(NOT "${status}" STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status: ${status}, expected ${STATUS}")
endif()
foreach(pattern IN LISTS EXPECT)
  if(NOT "${out}${err}" MATCHES "${pattern}")
    message(FATAL_ERROR "missing from the output: ${pattern}")
  endif()
endforeach()
