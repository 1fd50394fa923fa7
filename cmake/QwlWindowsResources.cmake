# SPDX-License-Identifier: GPL-3.0-or-later
# qwl_windows_resources(<target> DESCRIPTION <text> [ICON]) gives a Windows program its version
# resource (Explorer's Properties, Details), the manifest both programs share, and with ICON the
# editor's icon, all from packaging/windows.
set(QWL_WINDOWS_PACKAGING ${CMAKE_CURRENT_LIST_DIR}/../packaging/windows)
function(qwl_windows_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "ICON" "DESCRIPTION" "")
  set(QWL_RC_NAME ${target})
  set(QWL_RC_DESCRIPTION ${arg_DESCRIPTION})
  set(QWL_RC_ICON "")
  set(depends ${QWL_WINDOWS_PACKAGING}/quorix.manifest)
  if(arg_ICON)
    set(QWL_RC_ICON "IDI_ICON1 ICON \"quorix-weapon-loader.ico\"")
    list(APPEND depends ${QWL_WINDOWS_PACKAGING}/quorix-weapon-loader.ico)
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${QWL_WINDOWS_PACKAGING}/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES
    INCLUDE_DIRECTORIES ${QWL_WINDOWS_PACKAGING} OBJECT_DEPENDS "${depends}")
endfunction()
