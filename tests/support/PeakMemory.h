#pragma once

// The process's peak resident memory so far, for the memory checks of tests and benchmarks:
// one file per platform (PeakMemory_posix.cpp, PeakMemory_win.cpp).

namespace TestSupport {

long PeakResidentKiB();

} // namespace TestSupport
