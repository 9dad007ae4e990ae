# llvm.sh: sourced by the scripts; sets llvm_version to the LLVM release that cmake/llvm.cmake names.
llvm_version=$(sed -n 's/^set(FAUNA_LLVM_VERSION \([0-9][0-9]*\))$/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../cmake/llvm.cmake")
