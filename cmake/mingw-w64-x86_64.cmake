# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix) against
# the Qt for MinGW named by QUARN_QT_MINGW (the unpacked qt6-mingw folder).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(QUARN_QT_MINGW "" CACHE PATH "The unpacked Qt for MinGW-w64 (its qt6-mingw folder)")
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${QUARN_QT_MINGW})
set(CMAKE_PREFIX_PATH ${QUARN_QT_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The Linux tools of the same Qt version (moc, rcc, uic): QUARN_QT_HOST names the unpacked
# qt6-host folder.
set(QUARN_QT_HOST "" CACHE PATH "The unpacked Linux host tools of the same Qt (qt6-host)")
set(QT_HOST_PATH ${QUARN_QT_HOST} CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR ${QUARN_QT_HOST}/lib/cmake CACHE PATH "")
