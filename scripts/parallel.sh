# parallel.sh: sourced by the scripts; builds and test runs use every core of the machine, unless
# the caller has chosen otherwise. The presets name no number of jobs, so cmake --build and
# ctest take theirs from these two variables.
cores=$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$cores}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$cores}
