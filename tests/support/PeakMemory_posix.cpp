// The peak resident set, as getrusage counts it on Linux.

#include "PeakMemory.h"

#include <sys/resource.h>

namespace TestSupport {

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace TestSupport
