#!/usr/bin/env bash
# Puts into the staged program folder what the downloads carry besides the program: README.txt
# and the licenses folder (the program's copyright; Qt's LGPL-3.0 with the GPL-3.0 it refers to,
# where its source is and how these DLLs were built from it; the MinGW-w64 runtime's notices, as
# Debian ships them with the cross compiler).
# usage: licenses.sh <out folder> <README.txt> <Qt SOURCE.txt> <source's resources/windows>
set -euo pipefail
out=$1
readme=$2
qt_source=$3
resources=$4

licenses=$out/licenses
rm -rf "$licenses"
mkdir -p "$licenses/Qt" "$licenses/MinGW-w64"
cp "$readme" "$out/README.txt"
cp "$resources/licenses/QuarnRadioChannel.txt" "$licenses/Quarn Radio Channel.txt"
cp /usr/share/common-licenses/LGPL-3 "$licenses/Qt/LGPL-3.0.txt"
cp /usr/share/common-licenses/GPL-3 "$licenses/Qt/GPL-3.0.txt"
cp "$qt_source" "$licenses/Qt/SOURCE.txt"
cp "$resources/licenses/build-qt6-mingw.sh" "$licenses/Qt/build-qt6-mingw.sh"
# The GCC runtime (libgcc_s_seh-1.dll, libstdc++-6.dll): GPL with the GCC Runtime Library
# Exception; winpthreads (libwinpthread-1.dll): the MIT licence, in mingw-w64's notices.
cp /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "$licenses/MinGW-w64/GCC-runtime.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$licenses/MinGW-w64/mingw-w64-and-winpthreads.txt"
