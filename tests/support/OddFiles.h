#pragma once

// Files of the kinds the program must refuse, and access the permission bits deny, made for
// the tests where the system has them: one file per platform (OddFiles_posix.cpp,
// OddFiles_win.cpp).

#include <QString>

namespace TestSupport {

// Makes a named pipe at `path`; false where the file system has none.
bool MakeNamedPipe(const QString& path);
// Makes a Unix socket's file at `path`, as a program listening there leaves it; false where
// the file system has none.
bool MakeSocketFile(const QString& path);
// Whether permission bits can keep this process from reading a file or making one in a
// folder: not for root, which reads and writes everything, nor on Windows, where they only
// mark a file read-only.
bool PermissionsCanDenyAccess();

} // namespace TestSupport
