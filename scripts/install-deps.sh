#!/usr/bin/env bash
# install-deps.sh: installs what the build and the tests need and the machine lacks, when it
# can (as root, through apt-get). Exits non-zero when something is missing and cannot be
# installed. Usage: install-deps.sh native|libcxx|clang|format|windows|arm64|sanitizers ...
set -uo pipefail
. "$(dirname "$0")/llvm.sh"

packages_for() {
    case $1 in
        native) echo cmake make g++ python3 libgtest-dev gdb ;;
        libcxx) echo "libc++-$llvm_version-dev libc++abi-$llvm_version-dev" ;;
        clang) echo "clang-$llvm_version" ;;
        format) echo "clang-format-$llvm_version" ;;
        # The cross build compiles GoogleTest from its sources.
        windows) echo googletest g++-mingw-w64-i686 wine wine32:i386 ;;
        # The same for the ARM build; qemu-user runs its programs.
        arm64) echo googletest g++-aarch64-linux-gnu binutils-aarch64-linux-gnu qemu-user ;;
        sanitizers) echo "clang-$llvm_version libclang-rt-$llvm_version-dev" ;;
    esac
}

missing=()
for part in "$@"; do
    for package in $(packages_for "$part"); do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null; then
    echo "install-deps: missing ${missing[*]}; install them as root (apt-get install ${missing[*]})" >&2
    exit 1
fi
echo "install-deps: installing ${missing[*]}" >&2
if printf '%s\n' "${missing[@]}" | grep -q ':i386$' && ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq >/dev/null && apt-get install -y -qq "${missing[@]}" >/dev/null
