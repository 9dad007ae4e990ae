// failing_heap.cpp: linked into test builds of the programs only. FAIL_ALLOCATION=N makes the
// N-th allocation of the run fail, so that a test can walk every allocation point in turn.
#include <cstdlib>

#include "rtl.h"

namespace {

long remaining = 0;

void *failing_block(std::size_t size)
{
    if (--remaining == 0)
        return nullptr;
    return std::calloc(1, size);
}

const bool installed = [] {
    if (const char *n = std::getenv("FAIL_ALLOCATION")) {
        remaining = std::strtol(n, nullptr, 10);
        rtl::set_heap_source(failing_block);
    }
    return true;
}();

}  // namespace
