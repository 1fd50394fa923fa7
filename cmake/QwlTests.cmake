# SPDX-License-Identifier: GPL-3.0-or-later
# The environment every test runs in, and the one way a test is added. Included once from the
# root, so tests/, fuzz/ and any later folder share it without reaching into each other.

# Every test fails on the first sanitizer report; GUI tests run on Qt's offscreen platform, in
# English whatever the caller's language (the tests of other languages set their own).
set(QWL_TEST_ENV
  "ASAN_OPTIONS=abort_on_error=0:detect_leaks=1:strict_string_checks=1"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  "QT_QPA_PLATFORM=offscreen"
  "LANG=C.UTF-8" "LANGUAGE=" "LC_ALL=" "LC_MESSAGES="
)

# qwl_test(<area>_<what> SOURCES ... [LIBRARIES ...] [ARGS ...] [TIMEOUT seconds] [ENVIRONMENT ...])
# builds the executable <area>_<what> and runs it as the ctest of the same name. Every test has
# a timeout (120 s unless given, times QWL_TEST_TIMEOUT_FACTOR where a build slower than the
# Linux one sets it), so a hang fails instead of stalling the run.
function(qwl_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "SOURCES;LIBRARIES;ARGS;ENVIRONMENT")
  if(NOT name MATCHES "^[a-z]+_[a-z0-9_]+$")
    message(FATAL_ERROR "test name ${name} is not <area>_<what> in lower case")
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  if(QWL_TEST_TIMEOUT_FACTOR)
    math(EXPR arg_TIMEOUT "${arg_TIMEOUT} * ${QWL_TEST_TIMEOUT_FACTOR}")
  endif()
  if(NOT arg_ENVIRONMENT)
    set(arg_ENVIRONMENT ${QWL_TEST_ENV})
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  add_test(NAME ${name} COMMAND ${name} ${arg_ARGS})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}" TIMEOUT ${arg_TIMEOUT})
endfunction()
