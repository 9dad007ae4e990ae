# mingw-i686.cmake: toolchain for 32-bit Windows console programs built with MinGW-w64 and run through wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(FAUNA_MINGW_TARGET i686-w64-mingw32)
# The posix thread model gives the C++ library its whole threading support, which the test
# framework wants; with static linking its thread library ends up inside each .exe as well.
find_program(CMAKE_CXX_COMPILER NAMES ${FAUNA_MINGW_TARGET}-g++-posix ${FAUNA_MINGW_TARGET}-g++ REQUIRED)
# GoogleTest's own project turns C on as well.
find_program(CMAKE_C_COMPILER NAMES ${FAUNA_MINGW_TARGET}-gcc-posix ${FAUNA_MINGW_TARGET}-gcc REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${FAUNA_MINGW_TARGET}-windres)

# Every .exe, test programs included, carries the C++, GCC and thread libraries inside it: a
# bare Windows has none of their DLLs, and neither has wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/${FAUNA_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run each .exe through wine, by way of ./wine in the build folder (cmake/wine.in), which
# keeps wine quiet and in a prefix of the build folder's own.
find_program(FAUNA_WINE NAMES wine REQUIRED)
find_program(FAUNA_WINESERVER NAMES wineserver REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine)
