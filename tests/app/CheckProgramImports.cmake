# Fails when the program's import table names one of the libraries in
# LOADED_AT_FIRST_USE: those the framework loads only when a command needs
# them, so that their start-up does not delay the program's.
#   cmake -DOBJDUMP=... -DPROGRAM=.../Vestolar.exe -DLOADED_AT_FIRST_USE=comdlg32.dll -P CheckProgramImports.cmake
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
string(TOLOWER "${dump}" dump)
string(REGEX MATCHALL "dll name: [^\n]+" imports "${dump}")
if(NOT imports)
  message(FATAL_ERROR "no import table found in ${PROGRAM}")
endif()
foreach(library IN LISTS LOADED_AT_FIRST_USE)
  string(TOLOWER "${library}" library)
  if("dll name: ${library}" IN_LIST imports)
    message(FATAL_ERROR "${PROGRAM} imports ${library}, which the framework loads at its first use")
  endif()
endforeach()
message(STATUS "imports of ${PROGRAM}: ${imports}")
