# Runs a probe test program as ctest runs every test program of the suite,
# through the verdict (tools/test-verdict.sh), and checks how it ended and
# that the verdict judged it right.
#   cmake -DVERDICT=test-verdict.sh -DEMULATOR=wine -DPROGRAM=Probe.exe [-DFILTER=<gtest filter>] -DEND=<end>
#         [-DREASON=<text> -DSAYS=<text> -DFAILED_TEST=<name> -DPASSED_TEST=<name>] [-DWITHOUT_PYTHON=ON]
#         -P CheckTestEnd.cmake
# END is one of
#   passed: the verdict passed the program (the control of the other ends),
#          and its output says SAYS when given;
#   failed: the verdict failed it, for REASON (a part of its failing line),
#          and its output says SAYS when given;
#   fault: the program ended at once, with a failing status, printing the
#          fault report for the test it ran, whose first line names REASON
#          (default: an access violation);
#   status0: the program ended with status 0 before gtest's summary;
#   one-failed-test: FAILED_TEST failed and the program went on to pass
#          PASSED_TEST;
#   ends-at-once: the program, run by itself as by hand (without the
#          verdict), printed "probe ends at <seconds since 1970>" and its
#          output ended within 30 s of that, whatever it left running.
cmake_minimum_required(VERSION 3.20)

# Far beyond a probe's run, which takes a few seconds; a fault that does not
# end the program lets its test end by itself after ten.
set(limit 120)
if(END STREQUAL "ends-at-once")
  set(command ${EMULATOR} ${PROGRAM})
else()
  set(command ${VERDICT} ${EMULATOR} ${PROGRAM})
endif()
# WITHOUT_PYTHON: the verdict finds no python3 on the path, as on a machine
# without it, for the reader of gtest's report.
if(WITHOUT_PYTHON)
  set(no_python ${CMAKE_CURRENT_BINARY_DIR}/without-python3)
  file(WRITE ${no_python}/python3 "#!/bin/sh\necho \"python3: command not found\" >&2\nexit 127\n")
  file(CHMOD ${no_python}/python3 PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(ENV{PATH} "${no_python}:$ENV{PATH}")
endif()
# No filter: the probe's tests as the environment's GTEST_FILTER chooses.
if(FILTER)
  list(APPEND command --gtest_filter=${FILTER})
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE verdict OUTPUT_VARIABLE output
                ERROR_VARIABLE output TIMEOUT ${limit})
string(TIMESTAMP now "%s")
# A probe's skip is on purpose: marked, so that the list of the suite's
# skipped tests (tools/list-skipped-tests.sh) leaves it out.
string(REGEX REPLACE "(^|\n)== Skipped: " "\\1(the probe's, on purpose) == Skipped: " shown "${output}")
message("${shown}")
if(NOT verdict MATCHES "^[0-9]+$")
  message(FATAL_ERROR "the probe's output did not end within ${limit} s: ${verdict}")
endif()

if(END STREQUAL "ends-at-once")
  if(NOT output MATCHES "probe ends at ([0-9]+)")
    message(FATAL_ERROR "the probe did not say when it ends")
  endif()
  math(EXPR wait "${now} - ${CMAKE_MATCH_1}")
  if(wait GREATER 30)
    message(FATAL_ERROR "the probe's output ended ${wait} s after the probe")
  endif()
  return()
endif()

if(END STREQUAL "passed")
  if(NOT verdict EQUAL 0)
    message(FATAL_ERROR "the verdict failed the control")
  endif()
  string(FIND "${output}" "${SAYS}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the verdict passed the probe without saying ${SAYS}")
  endif()
  return()
endif()

if(verdict EQUAL 0)
  message(FATAL_ERROR "the verdict passed the probe")
endif()
if(NOT output MATCHES "== The test program failed \\(status (-?[0-9]+)\\): ([^\n]*)")
  message(FATAL_ERROR "the verdict failed the probe without saying why")
endif()
set(status ${CMAKE_MATCH_1})
set(reasons "${CMAKE_MATCH_2}")

if(END STREQUAL "failed")
  string(FIND "${reasons}" "${REASON}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the verdict failed the probe, but not because ${REASON}")
  endif()
  string(FIND "${output}" "${SAYS}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the verdict failed the probe, but its output does not say ${SAYS}")
  endif()
elseif(END STREQUAL "fault")
  if(NOT REASON)
    set(REASON "access violation")
  endif()
  if(status EQUAL 0)
    message(FATAL_ERROR "the probe ended with status 0 after its fault")
  endif()
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" kind "${REASON}")
  string(REPLACE "." "\\." test "${FILTER}")
  if(NOT output MATCHES "== A fault ended the test program: ${kind}[^\n]*\n[^\n]* in test ${test}\n")
    message(FATAL_ERROR "the probe did not report ${REASON} in ${FILTER}")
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
