# SPDX-License-Identifier: GPL-3.0-or-later
# nlohmann_json::nlohmann_json, header-only. A cross build cannot take the build machine's
# /usr/include whole (its C library would come with it), so it gets a folder with only that
# library's headers in it.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(nlohmann_json 3 REQUIRED)
  return()
endif()
find_path(QWL_JSON_HEADERS nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(qwl_json_include ${CMAKE_BINARY_DIR}/json-headers)
file(MAKE_DIRECTORY ${qwl_json_include})
file(CREATE_LINK ${QWL_JSON_HEADERS}/nlohmann ${qwl_json_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${qwl_json_include})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
