#!/usr/bin/env bash
# Puts into the staged program folder what the downloads carry besides the program: README.txt
# and the licenses folder (the program's copyright; Qt's LGPL-3.0 with the GPL-3.0 it refers to,
# where its source is and how these DLLs were built from it, the notices of the third-party code
# built into them; the MinGW-w64 runtime's notices). Every text gets Windows' CR LF line ends.
# usage: licenses.sh <out folder> <README.txt> <Qt SOURCE.txt> <source's resources/windows>
#                    <Qt for MinGW folder> <Qt notices folder>
set -euo pipefail
out=$1
readme=$2
qt_source=$3
resources=$4
qt=$5
notices=$6

licenses=$out/licenses
rm -rf "$licenses"
mkdir -p "$licenses/Qt" "$licenses/MinGW-w64"
cp "$readme" "$out/README.txt"
cp "$resources/licenses/QuarnRadioChannel.txt" "$licenses/Quarn Radio Channel.txt"
cp /usr/share/common-licenses/LGPL-3 "$licenses/Qt/LGPL-3.0.txt"
cp /usr/share/common-licenses/GPL-3 "$licenses/Qt/GPL-3.0.txt"
cp "$qt_source" "$licenses/Qt/SOURCE.txt"
cp "$resources/licenses/build-qt68-mingw.sh" "$licenses/Qt/build-qt68-mingw.sh"
cp "$notices/debian-copyright" "$licenses/Qt/debian-copyright.txt"
# The third-party code in the modules and plugins shipped, as Qt's bill of materials names it.
python3 "$(dirname "$0")/qt_notices.py" "$qt"/sbom/qtbase-*.spdx "$notices" "$licenses/Qt" \
    Core Gui Widgets PrintSupport QWindowsIntegrationPlugin QModernWindowsStylePlugin QICOPlugin
# The GCC 14 runtime that Qt's bin folder ships (libgcc_s_seh-1.dll, libstdc++-6.dll): GPL-3.0
# with the GCC Runtime Library Exception 3.1; winpthreads (libwinpthread-1.dll): the MIT
# licence. Debian's notices of its MinGW-w64 cross compiler state both terms.
{
    echo "libgcc_s_seh-1.dll and libstdc++-6.dll are the GCC 14 runtime of Debian 13's MinGW-w64"
    echo "cross compiler (gcc-mingw-w64, the build Qt's DLLs come from), under the GNU General"
    echo "Public License version 3 with the GCC Runtime Library Exception version 3.1, as stated"
    echo "in Debian's notices of that compiler, which follow."
    echo
    cat /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
} >"$licenses/MinGW-w64/GCC-runtime.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$licenses/MinGW-w64/mingw-w64-and-winpthreads.txt"

# Windows' line ends for every text a user may open with Notepad.
find "$out/README.txt" "$licenses" -name '*.txt' -exec sed -i 's/\r*$/\r/' {} +
