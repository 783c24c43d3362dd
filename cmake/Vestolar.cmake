# Helpers shared by every folder of the project.

set(VESTOLAR_ROOT ${CMAKE_SOURCE_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/Layering.cmake)

if(VESTOLAR_FUZZ)
  # The fuzz tree (clang): every library instrumented for libFuzzer, and any
  # undefined behaviour a finding that stops the run.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -g -O1)
  add_link_options(-fsanitize=address,undefined)
elseif(VESTOLAR_NATIVE)
  # The benchmark tree measures optimised code without the sanitizers' cost.
  # Every finding of the sanitizers ends the program that made it: undefined
  # behaviour too, which by default is reported and then let pass.
  if(NOT VESTOLAR_BENCH)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
  endif()
else()
  # Static runtime: the program and its tests run without MinGW DLLs beside them.
  add_link_options(-static -static-libgcc -static-libstdc++)
  add_compile_definitions(WINVER=0x0601 _WIN32_WINNT=0x0601 _WIN32_IE=0x0700)
endif()
add_compile_options(-Wall -Wextra -Wno-unused-parameter)
# The Debug trees that `make test` builds, native and win, take a warning
# as an error, so that none slips in unseen. The Release, benchmark and fuzz
# trees, built with other optimisation or another compiler, only report them.
if(NOT VESTOLAR_FUZZ)
  add_compile_options("$<$<AND:$<CONFIG:Debug>,$<COMPILE_LANGUAGE:C,CXX>>:-Werror>")
endif()
# Line tables only: the sanitizers' and the debugger's backtraces name every
# function and line, and a compile takes about a quarter less time than with
# full debug information (configure with -DVESTOLAR_DEBUG_INFO=-g to see
# local variables in a debugger).
set(VESTOLAR_DEBUG_INFO "-g1" CACHE STRING "Debug information of the Debug build")
set(CMAKE_C_FLAGS_DEBUG ${VESTOLAR_DEBUG_INFO})
set(CMAKE_CXX_FLAGS_DEBUG ${VESTOLAR_DEBUG_INFO})

# Precompiled headers of the win tree (cmake/pch), made once by the target
# vestolar_pch and reused by every library and test. The native tree compiles
# few enough files to do without.
if(VESTOLAR_WIN)
  add_library(vestolar_pch STATIC ${CMAKE_CURRENT_LIST_DIR}/pch/Precompiled.cpp)
  target_precompile_headers(vestolar_pch PRIVATE
    "$<$<COMPILE_LANGUAGE:CXX>:${CMAKE_CURRENT_LIST_DIR}/pch/WinHeaders.h>")
endif()

# vestolar_reuse_precompiled_headers(<target>): in the win tree the target's
# C++ files start from the Windows headers precompiled by vestolar_pch.
function(vestolar_reuse_precompiled_headers name)
  if(VESTOLAR_WIN)
    target_precompile_headers(${name} REUSE_FROM vestolar_pch)
  endif()
endfunction()

# Unity builds of the win and native trees: each library and test program
# compiles its files in batches of VESTOLAR_UNITY_BATCH, one compiler run
# per batch, so the framework headers, gtest and the standard library are
# parsed, and their templates instantiated and instrumented, once per batch
# instead of once per file (they are most of a file's compile time). The
# files of a batch share one translation unit: names local to a file (in an
# unnamed namespace or static) must differ between the files of a target.
# 0 compiles every file alone; the fuzz tree always does.
set(VESTOLAR_UNITY_BATCH 8 CACHE STRING "Files per unity batch of the win and native trees (0: none)")

function(vestolar_unity_build name)
  if(NOT VESTOLAR_FUZZ AND VESTOLAR_UNITY_BATCH GREATER 0)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VESTOLAR_UNITY_BATCH})
    # A batch includes its files as headers, so a test fixture in an unnamed
    # namespace would be reported for every test derived from it.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# vestolar_library(<name> [PORTABLE] SOURCES ... [LIBS ...])
# A PORTABLE library builds in both trees; any other only in the win tree.
function(vestolar_library name)
  cmake_parse_arguments(ARG "PORTABLE" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_PORTABLE AND NOT VESTOLAR_WIN)
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY VESTOLAR_LIBRARIES ${name})
  target_include_directories(${name} PUBLIC ${VESTOLAR_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  endif()
  vestolar_reuse_precompiled_headers(${name})
  vestolar_unity_build(${name})
endfunction()

# vestolar_test(<name> [PORTABLE] SOURCES ... [LIBS ...])
# One ctest test per executable: starting a process under Wine costs about
# half a second, so the cases of a class share one process.
function(vestolar_test name)
  cmake_parse_arguments(ARG "PORTABLE" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_PORTABLE AND NOT VESTOLAR_WIN)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} gtest_main test_report_path)
  if(VESTOLAR_WIN)
    target_link_libraries(${name} PRIVATE test_program_reports)
  endif()
  target_include_directories(${name} PRIVATE ${VESTOLAR_ROOT} ${VESTOLAR_ROOT}/tests)
  vestolar_reuse_precompiled_headers(${name})
  vestolar_unity_build(${name})
  vestolar_judged_test(${name} ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    ENVIRONMENT "VESTOLAR_TEST_DATA=${VESTOLAR_ROOT}/tests/data")
endfunction()

# vestolar_judged_test(<name> <command> [<argument>...]): a ctest test of a
# gtest program, run by <command> (the program, or Wine and the program in
# the win tree, or a script that runs it), which passes only when the
# program ended with status 0 and gtest's own report of its run says that
# every test that was to run ran, none failed and one passed
# (tools/test-verdict.sh). A program may print gtest's summary and then die
# while it ends, and a test may print any line: no line of the output
# counts.
set(VESTOLAR_TEST_VERDICT ${VESTOLAR_ROOT}/tools/test-verdict.sh)
function(vestolar_judged_test name)
  add_test(NAME ${name} COMMAND ${VESTOLAR_TEST_VERDICT} ${ARGN})
endfunction()

# vestolar_check_test_end(<name> <probe> <gtest filter> <end> [-D<name>=<value>...]):
# a ctest test that runs the filtered tests of a probe program, which end it
# on purpose, through the verdict every test program gets, and checks that
# it ended as <end> says and that the verdict judged it right
# (tests/support/CheckTestEnd.cmake). The probe itself is no test of the
# suite.
function(vestolar_check_test_end name probe filter end)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DVERDICT=${VESTOLAR_TEST_VERDICT} "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
            -DPROGRAM=$<TARGET_FILE:${probe}> -DFILTER=${filter} -DEND=${end} ${ARGN}
            -P ${VESTOLAR_ROOT}/tests/support/CheckTestEnd.cmake)
  set_tests_properties(${name} PROPERTIES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    ENVIRONMENT "VESTOLAR_TEST_DATA=${VESTOLAR_ROOT}/tests/data")
endfunction()

# vestolar_tests_use_clipboard(<test>...): the win tests all run in one
# Wine session, whose clipboard they share: a test that puts text or a
# picture there and reads it back takes turns with the others that do.
function(vestolar_tests_use_clipboard)
  if(VESTOLAR_WIN)
    set_property(TEST ${ARGN} APPEND PROPERTY RESOURCE_LOCK Clipboard)
  endif()
endfunction()

# At its start the program reads settings of the test prefix that every
# program shares beside its profile: the machine-wide key (the language, the
# program folder) and the decimal separator of the regional settings (read
# again where a cell takes a typed number). The test programs that start it,
# as a process or as the application object in the test process, each on a
# profile of its own, hold a lock each, named after them
# (vestolar_tests_start_the_program), so that they run side by side; a test
# program that changes those settings holds all of these locks
# (vestolar_tests_change_the_start_settings), so that it runs apart from
# every one of them.
set(VESTOLAR_PROGRAM_STARTING_TESTS ExportCommandsTest MultiplotWindowTest PageTextFitTest PrintingWindowTest
    ProgramStartTest ReportPagesWindowTest ReportWindowTest ResultWindowTest ShellAppTest ShellTreeWorkTest
    ShellWindowsTest TableWindowTest TestEnds.FailedStartFailsItsTestAlone)

function(vestolar_tests_start_the_program)
  if(VESTOLAR_WIN)
    foreach(test IN LISTS ARGN)
      if(NOT test IN_LIST VESTOLAR_PROGRAM_STARTING_TESTS)
        message(FATAL_ERROR "${test} starts the program: name it in VESTOLAR_PROGRAM_STARTING_TESTS")
      endif()
      set_property(TEST ${test} APPEND PROPERTY RESOURCE_LOCK "ProgramStart:${test}")
    endforeach()
  endif()
endfunction()

# While such a test runs no program may start, so ctest starts it before
# all others (the highest cost), when the tests that do not start the
# program fill the other slots.
function(vestolar_tests_change_the_start_settings)
  if(VESTOLAR_WIN)
    list(TRANSFORM VESTOLAR_PROGRAM_STARTING_TESTS PREPEND "ProgramStart:" OUTPUT_VARIABLE locks)
    set_property(TEST ${ARGN} APPEND PROPERTY RESOURCE_LOCK ${locks})
    set_property(TEST ${ARGN} PROPERTY COST 1000)
  endif()
endfunction()

# vestolar_test_seconds(<test> <seconds>): about how long a long test takes
# in the win suite. ctest starts the costliest tests first; a clone's first
# run has no timings of an earlier one and would start the tests in the
# order they are declared, so that the longest window tests, declared last,
# would end the run nearly alone.
function(vestolar_test_seconds test seconds)
  if(VESTOLAR_WIN)
    set_tests_properties(${test} PROPERTIES COST ${seconds})
  endif()
endfunction()

# What a window test of the program links: the program's libraries and its
# resources, the virtual desktop and the test application's support; with the
# shell fixture (`CShellWindowsTest`), which starts the program's main window.
# The resources and fixtures are objects compiled once for all tests (a
# static library would drop the resources, which nothing references).
set(VESTOLAR_PROGRAM_TEST_LIBS vestolarapp afxwin_test_app vestolar_resources test_desktop)
set(VESTOLAR_SHELL_TEST_LIBS ${VESTOLAR_PROGRAM_TEST_LIBS} shell_windows_fixture)

# vestolar_rc_depends(<script> ...): the resource compiler reports no
# included files, so a changed header of resource ids would leave the
# compiled resources stale. Name the headers a script includes by quotes
# (beside it, or below the project root) as its dependencies.
function(vestolar_rc_depends)
  foreach(script IN LISTS ARGN)
    get_filename_component(full ${script} ABSOLUTE)
    get_filename_component(dir ${full} DIRECTORY)
    file(STRINGS ${full} includes REGEX "^#include \"[^\"]+\"")
    set(depends "")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      if(EXISTS ${dir}/${header})
        list(APPEND depends ${dir}/${header})
      elseif(EXISTS ${VESTOLAR_ROOT}/${header})
        list(APPEND depends ${VESTOLAR_ROOT}/${header})
      endif()
    endforeach()
    set_property(SOURCE ${full} APPEND PROPERTY OBJECT_DEPENDS ${depends})
  endforeach()
endfunction()
