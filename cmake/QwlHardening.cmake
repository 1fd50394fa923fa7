# SPDX-License-Identifier: GPL-3.0-or-later
# Release builds, and so the Debian package, get Debian's hardening flags: dpkg-buildflags'
# CPPFLAGS, CXXFLAGS and LDFLAGS with every hardening feature on, less its -g and -O, which the
# build type sets. Without dpkg-buildflags, or where it leaves some out, the same flags are
# added by hand: fortified functions, a strong stack protector, stack clash protection,
# control-flow protection, PIE, and a read-only relocation table bound at start.
# Debug, sanitizer and fuzzing builds stay as they are: their checks need none of this.
# Windows programs get the PE linker's equivalents instead (below).
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(qwl_release_types Release RelWithDebInfo MinSizeRel)
if(NOT CMAKE_BUILD_TYPE IN_LIST qwl_release_types OR QWL_SANITIZE OR QWL_FUZZ)
  return()
endif()

# Windows programs (PE files) get Windows' own: address-space randomisation with high entropy,
# a non-executable stack and heap, and the strong stack protector, its runtime linked in so the
# program still needs only Windows' DLLs. Debian's flags are for ELF: the PE linker refuses
# -z relro and -z now, and MinGW's fortified functions would need libssp-0.dll beside the
# program, so there are none here.
if(WIN32)
  check_cxx_compiler_flag(-fstack-protector-strong QWL_HAS_fstack_protector_strong)
  if(QWL_HAS_fstack_protector_strong)
    add_compile_options(-fstack-protector-strong)
    add_link_options(-fstack-protector-strong -static)
  endif()
  add_link_options(-Wl,--dynamicbase -Wl,--nxcompat -Wl,--high-entropy-va)
  message(STATUS "Hardening: -fstack-protector-strong, dynamicbase, nxcompat, high-entropy-va")
  return()
endif()

find_program(QWL_DPKG_BUILDFLAGS dpkg-buildflags)
set(qwl_compile_flags "")
set(qwl_link_flags "")
if(QWL_DPKG_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
        ${QWL_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      continue()
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-g$|^-O")
    if(kind STREQUAL "LDFLAGS")
      list(APPEND qwl_link_flags ${flags})
    else()
      list(APPEND qwl_compile_flags ${flags})
    endif()
  endforeach()
endif()

# What an older dpkg, or none, leaves out.
if(NOT qwl_compile_flags MATCHES "_FORTIFY_SOURCE")
  list(APPEND qwl_compile_flags -D_FORTIFY_SOURCE=2)
endif()
foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
  if(NOT flag IN_LIST qwl_compile_flags)
    string(MAKE_C_IDENTIFIER "QWL_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
      list(APPEND qwl_compile_flags ${flag})
    endif()
  endif()
endforeach()
foreach(flag -Wl,-z,relro -Wl,-z,now)
  if(NOT flag IN_LIST qwl_link_flags)
    list(APPEND qwl_link_flags ${flag})
  endif()
endforeach()

add_compile_options(${qwl_compile_flags})
add_link_options(${qwl_link_flags})
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
message(STATUS "Hardening: ${qwl_compile_flags} ${qwl_link_flags} PIE")
