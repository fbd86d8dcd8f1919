#pragma once

// What the text-file layer asks of the system, which each system answers in its own way: the
// code and words of the last failed file call (errno on Linux, GetLastError() on Windows), the
// codes the layer raises on its own, and a saved file's owner. One file per platform
// (uFileSystem_posix.cpp, uFileSystem_win.cpp).

#include <QByteArray>
#include <QString>

namespace uFileSystem {

// Forgets an earlier failure, before a call whose own failure is to be reported.
void ClearLastError();
// The system's code for the last call that failed since ClearLastError(); 0 when none did.
int LastError();
// The system's words for `code`.
QString ErrorText(int code);

// The codes of failures the layer finds itself, before the system is asked.
int AccessDeniedCode();    // a file marked read-only
int NotARegularFileCode(); // a pipe, a device
int IsADirectoryCode();    // a folder opened as a file

// Gives the file at `path` the owner and group it had before it was replaced, where the system
// has them and allows it (root saving a user's file); nothing otherwise.
void RestoreOwner(const QString& path, uint owner, uint group);

// Renames `from` to `to` in one step, replacing a file that is there; false when the system
// refuses (LastError() then says why).
bool ReplaceByRename(const QString& from, const QString& to);

// The line end of a new text file of the system's own, such as a settings file: LF on Linux,
// CR LF on Windows (as its profile functions write).
QByteArray NativeLineEnd();

} // namespace uFileSystem
