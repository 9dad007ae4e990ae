#!/usr/bin/env bash
# install-deps.sh: makes sure that the machine has what the named parts of the build need. It
# looks for each tool itself, by its command or through CMake, so that any machine that has the
# tools passes, and fills the gaps with apt-get where there is one and it runs as root.
# Otherwise it names what is missing and the command that installs it with the package manager
# that it finds (apt-get, dnf, zypper, pacman, apk or brew). Exits non-zero while something is
# missing. Usage: install-deps.sh PART...
#
#   programs     CMake, make and a C++ compiler (g++ or clang++): the four programs alone
#   native       those, Python 3, gdb, strace, GoogleTest, Python-Markdown and watchdog: the native
#                suites
#   libcxx       LLVM's libc++, which fauna1's native build takes where it is installed
#   clang        clang, of the LLVM release that cmake/llvm.cmake names (so too below)
#   format       clang-format
#   sanitizers   clang and its run-time libraries: the sanitizers and libFuzzer
#   windows      the Debian packages of the Windows build: MinGW-w64, wine, GoogleTest's sources
#   arm64        the Debian packages of the ARM build: its cross compiler, qemu-user, the same
#                (each platform's suite of tools/names.json, whose row lists its packages; Python 3
#                reads them: the native part brings it)
#   browser      the explorer's test in three engines: Chromium and its driver, WebKitGTK's driver
#                under Xvfb, Firefox ESR, Selenium for Debian's own Python 3, Node.js, and from npm
#                the versions that tests/browser/package-lock.json pins, put into build/browser-npm
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
. scripts/llvm.sh

have() { command -v "$1" >/dev/null 2>&1; }

# The C++ compiler that CMake would take: the one that CXX names, or else the first of the
# names that CMake tries, in its order.
have_cxx() {
    if [ -n "${CXX:-}" ]; then
        have "${CXX%% *}"
        return
    fi
    local name
    for name in CC c++ g++ aCC cl bcc xlC icpx icx clang++; do
        have "$name" && return 0
    done
    return 1
}

# GoogleTest as the suites' configure looks for it: its CMake package, or else its sources.
# Without CMake and a compiler it cannot be looked for: status 2.
have_gtest() {
    have cmake && have_cxx || return 2
    local probe status
    probe=$(mktemp -d) || return 1
    cat >"$probe/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(probe LANGUAGES CXX)
find_package(GTest QUIET)
if(NOT GTest_FOUND AND NOT EXISTS /usr/src/googletest/CMakeLists.txt)
  message(FATAL_ERROR "no GoogleTest")
endif()
EOF
    cmake -S "$probe" -B "$probe/build" >/dev/null 2>&1
    status=$?
    rm -rf "$probe"
    return $status
}

# Where fauna1's configure looks for libc++ by default.
have_libcxx() {
    local root=/usr/lib/llvm-$llvm_version
    [ -f "$root/include/c++/v1/__config" ] && [ -f "$root/lib/libc++.a" ] && [ -f "$root/lib/libc++abi.a" ]
}

# clang answers with the whole path of a run-time library that it has, and with the bare name
# of one that it lacks.
have_sanitizers() {
    have "clang-$llvm_version" || return 1
    local library
    library=$("clang-$llvm_version" -print-file-name="libclang_rt.fuzzer-$(uname -m).a")
    [ -f "$library" ]
}

# Python-Markdown for the python3 on the PATH, or Debian's, for Debian's own Python, which the
# lesson's renderer falls back on.
have_markdown() { python3 -c 'import markdown' 2>/dev/null || /usr/bin/python3 -c 'import markdown' 2>/dev/null; }
# watchdog for the python3 on the PATH, or Debian's, which scripts/explore.sh --watch falls back on.
have_watchdog() { python3 -c 'import watchdog.observers' 2>/dev/null || /usr/bin/python3 -c 'import watchdog.observers' 2>/dev/null; }
have_package() { have dpkg-query && dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'; }

# need CHECK WHAT PACKAGES: WHAT, in words, is there when the command CHECK succeeds; the Debian
# PACKAGES bring it.
needs=()
need() { needs+=("$1|$2|$3"); }

needs_of() {
    local package
    case $1 in
        programs)
            need "have cmake" "CMake" cmake
            need "have make" "make" make
            need have_cxx "a C++ compiler (g++ or clang++)" g++
            ;;
        native)
            needs_of programs
            need "have python3" "Python 3" python3
            need "have gdb" "gdb" gdb
            # binding.page renders the lesson for the browser with Debian's Python-Markdown.
            need have_markdown "Python-Markdown for Python 3" python3-markdown
            # The e2e table counts the system calls of a run that waits.
            need "have strace" "strace" strace
            # scripts/explore.sh --watch follows the learner's saves through the kernel's
            # notifications (the test explorer.watch runs it).
            need have_watchdog "watchdog for Python 3" python3-watchdog
            need have_gtest "GoogleTest" libgtest-dev
            ;;
        libcxx) need have_libcxx "LLVM's libc++ $llvm_version" "libc++-$llvm_version-dev libc++abi-$llvm_version-dev" ;;
        clang) need "have clang++-$llvm_version" "clang++-$llvm_version" "clang-$llvm_version" ;;
        format) need "have clang-format-$llvm_version" "clang-format-$llvm_version" "clang-format-$llvm_version" ;;
        sanitizers)
            need have_sanitizers "clang-$llvm_version with its sanitizer libraries" \
                "clang-$llvm_version libclang-rt-$llvm_version-dev"
            ;;
        browser)
            need "have chromium" "Chromium" chromium
            need "have chromedriver" "Chromium's driver" chromium-driver
            need "have WebKitWebDriver" "WebKitGTK's driver" webkit2gtk-driver
            need "have firefox-esr" "Firefox ESR" firefox-esr
            need "have xvfb-run" "Xvfb" xvfb
            need "have xauth" "xauth" xauth
            # The explorer's fields are checked against what gdb reads from the debug information.
            need "have gdb" "gdb" gdb
            need "have_package python3-selenium" "Selenium for Python 3" python3-selenium
            need "have node" "Node.js" nodejs
            need "have npm" "npm" npm
            npm_modules=yes
            ;;
        # The cross builds compile GoogleTest from its sources; their programs run under wine or
        # qemu-user, and gdb-multiarch records a run of each for the explorer
        # (scripts/binding-page.sh): the packages that each platform's row names.
        *)
            if ! have python3; then
                echo "install-deps: Python 3 reads the platforms' packages from tools/names.json: install-deps.sh native brings it" >&2
                exit 1
            fi
            local packages
            packages=$(python3 tools/binding/names.py packages "$1") || {
                echo "install-deps: no part named $1" >&2
                exit 2
            }
            for package in $packages; do
                need "have_package $package" "Debian's package $package" "$package"
            done
            ;;
    esac
}

# Sets missing (in words) and packages (the Debian packages that bring them).
check() {
    missing=()
    packages=()
    local entry test what brings status more
    for entry in "${needs[@]}"; do
        IFS='|' read -r test what brings <<<"$entry"
        $test
        status=$?
        [ $status -eq 0 ] && continue
        [ $status -eq 2 ] && what+=" (not looked for yet: it is looked for through CMake and the compiler)"
        missing+=("$what")
        read -ra more <<<"$brings"
        packages+=("${more[@]}")
    done
}

# The browser test's packages from npm, at the versions that its lock file pins, in a folder of
# the build: no browser is downloaded, the test drives the system's own.
npm_modules=
npm_folder=build/browser-npm
have_npm_modules() {
    cmp -s tests/browser/package-lock.json "$npm_folder/package-lock.json" && [ -f "$npm_folder/node_modules/.package-lock.json" ]
}
finish() {
    if [ -n "$npm_modules" ] && ! have_npm_modules; then
        echo "install-deps: installing from npm what tests/browser/package-lock.json pins, into $npm_folder" >&2
        rm -rf "$npm_folder"
        mkdir -p "$npm_folder"
        cp tests/browser/package.json tests/browser/package-lock.json "$npm_folder/"
        if ! (cd "$npm_folder" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --no-update-notifier --loglevel=error >&2) || ! have_npm_modules; then
            echo "install-deps: missing: the browser test's npm packages (npm ci in $npm_folder failed)" >&2
            exit 1
        fi
    fi
    exit 0
}

for part in "$@"; do
    needs_of "$part"
done
[ ${#needs[@]} -eq 0 ] && exit 0
check
[ ${#missing[@]} -eq 0 ] && finish

list() {
    local words=$1
    shift
    for word; do words+=", $word"; done
    echo "$words"
}
# The package manager that this system has, and what it calls the native tools; what the other
# parts need are Debian's packages, which only apt-get brings.
manager=
for name in apt-get dnf zypper pacman apk brew; do
    have $name && manager=$name && break
done
named_by() {
    case $1:$2 in
        apt-get:* | *:cmake | *:make | *:gdb) echo "$2" ;;
        dnf:g++ | zypper:g++) echo gcc-c++ ;;
        pacman:g++ | brew:g++) echo gcc ;;
        pacman:python3 | brew:python3) echo python ;;
        *:python3) echo python3 ;;
        apk:g++) echo g++ ;;
        dnf:libgtest-dev) echo gtest-devel ;;
        zypper:libgtest-dev) echo googletest-devel ;;
        pacman:libgtest-dev) echo gtest ;;
        apk:libgtest-dev) echo gtest-dev ;;
        brew:libgtest-dev) echo googletest ;;
        *) return 1 ;;
    esac
}
if [ "$manager" != apt-get ]; then
    install=() debian=()
    for package in "${packages[@]}"; do
        if [ -n "$manager" ] && name=$(named_by "$manager" "$package"); then
            install+=("$name")
        else
            debian+=("$package")
        fi
    done
    how="install-deps: missing: $(list "${missing[@]}")"
    if [ ${#install[@]} -ne 0 ]; then
        command="$manager install"
        case $manager in
            pacman) command="pacman -S" ;;
            apk) command="apk add" ;;
        esac
        if [ "$manager" != brew ] && [ "$(id -u)" -ne 0 ]; then
            if have sudo; then command="sudo $command"; else command="as root: $command"; fi
        fi
        how+="; to install them, $command ${install[*]}"
    fi
    if [ ${#debian[@]} -ne 0 ] && [ ${#install[@]} -ne 0 ]; then
        how+="; the rest come with Debian's packages ${debian[*]}, which need apt-get"
    elif [ ${#debian[@]} -ne 0 ]; then
        how+="; they come with Debian's packages ${debian[*]}, and this system has no apt-get"
    fi
    echo "$how" >&2
    exit 1
fi
if [ "$(id -u)" -ne 0 ]; then
    how="as root: apt-get install"
    have sudo && how="sudo apt-get install"
    echo "install-deps: missing: $(list "${missing[@]}"); to install them, $how ${packages[*]}" >&2
    exit 1
fi

echo "install-deps: installing ${packages[*]}" >&2
if printf '%s\n' "${packages[@]}" | grep -q ':i386$' && ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq >/dev/null && apt-get install -y -qq "${packages[@]}" >/dev/null
check
if [ ${#missing[@]} -ne 0 ]; then
    echo "install-deps: still missing after apt-get: $(list "${missing[@]}")" >&2
    exit 1
fi
finish
