// The peak working set, as Windows counts it.

#include "PeakMemory.h"

#include <QtGlobal>
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

namespace TestSupport {

long PeakResidentKiB() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        qFatal("GetProcessMemoryInfo failed: %lu", GetLastError());
    return long(counters.PeakWorkingSetSize / 1024);
}

} // namespace TestSupport
