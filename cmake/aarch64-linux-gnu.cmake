# aarch64-linux-gnu.cmake: toolchain for 64-bit ARM Linux programs built with Debian's cross
# compiler and run through qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(FAUNA_ARM_TARGET aarch64-linux-gnu)
find_program(CMAKE_CXX_COMPILER NAMES ${FAUNA_ARM_TARGET}-g++ REQUIRED)
# GoogleTest's own project turns C on as well.
find_program(CMAKE_C_COMPILER NAMES ${FAUNA_ARM_TARGET}-gcc REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${FAUNA_ARM_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run each program through the emulator. The programs are static; the test programs and
# the unoptimized builds find the target's C and C++ libraries under the cross compiler's root.
find_program(FAUNA_QEMU NAMES qemu-aarch64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${FAUNA_QEMU} -L ${CMAKE_FIND_ROOT_PATH})
