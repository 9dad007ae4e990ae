# clang.cmake: toolchain for native builds with clang, of the LLVM release that llvm.cmake names.
include(${CMAKE_CURRENT_LIST_DIR}/llvm.cmake)
find_program(CMAKE_CXX_COMPILER NAMES clang++-${FAUNA_LLVM_VERSION} REQUIRED)
# GoogleTest's own project, when it is built from its sources, turns C on as well.
find_program(CMAKE_C_COMPILER NAMES clang-${FAUNA_LLVM_VERSION} REQUIRED)
