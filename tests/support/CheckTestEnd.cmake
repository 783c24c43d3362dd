# Runs a probe test program and checks how it ended, and that ctest, judging
# its output by PASSED (a match needed) and FAILED (a match fails it) as it
# judges every test program of the suite, counts it as failed.
#   cmake -DEMULATOR=wine -DPROGRAM=Probe.exe -DFILTER=<gtest filter> -DEND=<end> -DPASSED=<regex> -DFAILED=<regex>
#         [-DFAILED_TEST=<name> -DPASSED_TEST=<name>] -P CheckTestEnd.cmake
# END is one of
#   fault: the program ended at once, with a failing status, printing the
#          fault report for the test it ran;
#   status0: the program ended with status 0 before gtest's summary;
#   one-failed-test: FAILED_TEST failed and the program went on to pass
#          PASSED_TEST.
cmake_minimum_required(VERSION 3.20)

# Far beyond a probe's run, which takes a few seconds; a fault that does not
# end the program lets its test end by itself after ten.
set(limit 120)
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --gtest_filter=${FILTER} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE output TIMEOUT ${limit})
message("${output}")
if(NOT status MATCHES "^[0-9]+$")
  message(FATAL_ERROR "the probe did not end within ${limit} s: ${status}")
endif()
if(output MATCHES "${PASSED}" AND NOT output MATCHES "${FAILED}")
  message(FATAL_ERROR "ctest would count the probe as passed (status ${status})")
endif()

if(END STREQUAL "fault")
  if(status EQUAL 0)
    message(FATAL_ERROR "the probe ended with status 0 after its fault")
  endif()
  if(NOT output MATCHES "== A fault ended the test program: access violation [^\n]*\n[^\n]* in test ${FILTER}\n")
    message(FATAL_ERROR "the probe did not report the fault in ${FILTER}")
  endif()
elseif(END STREQUAL "status0")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the probe ended with status ${status}, not 0")
  endif()
elseif(END STREQUAL "one-failed-test")
  if(NOT output MATCHES "\\[  FAILED  \\] ${FAILED_TEST} \\(" OR NOT output MATCHES "\\[       OK \\] ${PASSED_TEST} \\("
     OR NOT output MATCHES "\n 1 FAILED TEST")
    message(FATAL_ERROR "not ${FAILED_TEST} alone failed and ${PASSED_TEST} passed")
  endif()
else()
  message(FATAL_ERROR "unknown END: ${END}")
endif()
