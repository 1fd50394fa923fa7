# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads flavour, which
# std::thread and std::mutex need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QWL_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QWL_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QWL_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${QWL_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QWL_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# The programs carry the compiler's own runtime, so they need only Windows' DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Tests run the .exe files under Wine.
find_program(QWL_WINE NAMES wine wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(QWL_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QWL_WINE})
endif()
