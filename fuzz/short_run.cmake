# The short run of one fuzz program in the test command: every input of the
# kept corpus once, then fuzzing for a moment. libFuzzer writes what it
# finds new into its first corpus folder, so that is an emptied scratch
# folder and the kept corpus is only read.
#
#   cmake -DFUZZER=program "-DOPTIONS=-runs=..|-timeout=..." -DKEPT=dir -DSCRATCH=dir -P short_run.cmake
foreach(variable FUZZER KEPT SCRATCH)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "short_run.cmake needs -D${variable}=...")
  endif()
endforeach()
if(NOT IS_DIRECTORY ${KEPT})
  message(FATAL_ERROR "no kept corpus at ${KEPT}")
endif()

string(REPLACE "|" ";" OPTIONS "${OPTIONS}")
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
foreach(option IN LISTS OPTIONS)
  if(option MATCHES "^-artifact_prefix=(.*)$")
    file(MAKE_DIRECTORY ${CMAKE_MATCH_1})
  endif()
endforeach()
execute_process(COMMAND ${FUZZER} ${OPTIONS} ${SCRATCH} ${KEPT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${FUZZER} ended with ${status}; the input that failed is in the findings folder")
endif()
