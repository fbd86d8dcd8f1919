#pragma once

// The process's peak resident memory so far, for the memory checks of tests and benchmarks.

#include <sys/resource.h>

namespace TestSupport {

inline long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace TestSupport
