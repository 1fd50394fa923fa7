# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt-free part alone: the core, quorix-loadout and their tests. Included from the root for
# the Windows test build, which cross-builds it with MinGW-w64 and runs the tests under Wine
# (the toolchain file sets Wine as the emulator, so ctest starts each .exe through it).
include(cmake/QwlJson.cmake)
add_subdirectory(loadout)
add_subdirectory(words)
add_subdirectory(cli)
if(NOT QWL_TESTS)
  return()
endif()
enable_testing()
include(cmake/QwlTests.cmake)
# GoogleTest from Debian's source, built with the same compiler as the tests.
set(QWL_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${QWL_GTEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)
add_subdirectory(tests/core)
