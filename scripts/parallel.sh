# parallel.sh: sourced by the scripts; builds and test runs use every CPU that this process may
# run on, unless the caller has chosen otherwise. The presets name no number of jobs, so cmake
# --build and ctest take theirs from these two variables. nproc counts the CPUs of this process's
# affinity (taskset, a container's or a CI runner's cpuset), not the machine's cores.
cpus=$(nproc 2>/dev/null || echo 2)
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$cpus}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$cpus}
