#pragma once

// The values of the program's version resource, as the build was configured with them
// (VersionValues.cpp is generated from CMakeLists.txt). The file version is the configure
// time, year.month.day.HHMM (UTC; SOURCE_DATE_EPOCH is honoured for reproducible builds): it
// lives in a source file, not a header, so that a new configure rebuilds that file alone.

namespace VersionValues {

extern const char CompanyName[];
extern const char FileDescription[];
extern const char FileVersion[];
extern const char InternalName[];
extern const char LegalCopyright[];
extern const char ProductName[];
extern const char ProductVersion[];
extern const char Comments[];

} // namespace VersionValues
