# SPDX-License-Identifier: GPL-3.0-or-later
# The tests of the windows as the Windows test build runs them: each .exe under Wine, in a Wine
# prefix of the build's own, on Windows' own platform (so with Windows' fonts and dialogs), on
# the X server that scripts/windows-gui-test starts and names in DISPLAY. Their windows are real
# windows on that one server, so the tests run one at a time. Wine passes no QT_* variable on to
# a program; what the tests set there means nothing under Wine.
list(APPEND QWL_TEST_ENV "WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix" "WINEDEBUG=-all"
  "WINEDLLOVERRIDES=mscoree,mshtml=")

# Qt Test on Windows logs to the debugger where no console is attached, as none is under Wine;
# the runner has it log to a file and prints that.
set(CMAKE_CROSSCOMPILING_EMULATOR
  ${PROJECT_SOURCE_DIR}/tests/support/run-qt-test-under-wine ${QWL_WINE})

# Under Wine each start of the windows shows Windows' own file dialog, which takes Wine seconds
# to fill; qwl_test stretches the timeouts set for Linux by this factor.
set(QWL_TEST_TIMEOUT_FACTOR 5)
# Qt Test's own limit on one test function (5 minutes unless told) goes with it.
list(APPEND QWL_TEST_ENV "QTEST_FUNCTION_TIMEOUT=1500000")
