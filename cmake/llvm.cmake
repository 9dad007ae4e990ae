# llvm.cmake: the one LLVM release that the project builds with: its libc++ for fauna1, its
# clang for the clang and fuzz builds. scripts/llvm.sh reads the number from here for the
# packages and tools of that release.
set(FAUNA_LLVM_VERSION 14)
