# Cross-compiles Vestolar for 64-bit Windows with MinGW-w64 (posix threads).
# Tests run under Wine through the emulator setting below.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TOOLCHAIN_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TOOLCHAIN_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOOLCHAIN_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TOOLCHAIN_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TOOLCHAIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Each Wine program starts with a fixed address layout, without which Wine
# ends about one start in a few thousand at once (the script says why).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/fixed-address-layout.sh wine)

# Programs and libraries link through LLD when it is installed: a test
# program that takes the GNU linker 15 seconds links in about one
# (tools/mingw-link-lld.sh says how).
find_program(VESTOLAR_LLD ld.lld)
if(VESTOLAR_LLD)
  set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/../tools/mingw-link-lld.sh)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/../tools/mingw-link-lld.sh)
endif()
