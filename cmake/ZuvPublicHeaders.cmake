# SPDX-FileCopyrightText: the zuvaluation authors
# SPDX-License-Identifier: BSD-3-Clause
# zuv_public_headers(<target> BASE_DIRS <dir>... FILES <header>...)
#
# A target's public headers, as a header file set would give them, on CMake 3.18 (Debian 11):
# the headers become sources of the target (so that AUTOMOC sees them), each base folder an
# include folder of the target and of its users in the build tree, and each header is installed
# under ${ZUV_INSTALL_INCLUDEDIR} at its path below the base folder it lies in
# (include/zuvaluation/platform/core/WQTypes.h -> <includedir>/zuvaluation/platform/core/).
# The installed target's users get ${ZUV_INSTALL_INCLUDEDIR} as include folder.
function(zuv_public_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "BASE_DIRS;FILES")
  if(ARG_UNPARSED_ARGUMENTS OR NOT ARG_BASE_DIRS OR NOT ARG_FILES)
    message(FATAL_ERROR "usage: zuv_public_headers(<target> BASE_DIRS <dir>... FILES <header>...)")
  endif()
  target_sources(${target} PRIVATE ${ARG_FILES})

  # Each include folder once, however many calls name it, so that the exported target lists it once.
  get_property(known GLOBAL PROPERTY ZUV_PUBLIC_HEADER_DIRS_${target})
  if(NOT known)
    target_include_directories(${target} PUBLIC $<INSTALL_INTERFACE:${ZUV_INSTALL_INCLUDEDIR}>)
  endif()
  foreach(base IN LISTS ARG_BASE_DIRS)
    if(NOT base IN_LIST known)
      target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${base}>)
      list(APPEND known ${base})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY ZUV_PUBLIC_HEADER_DIRS_${target} "${known}")

  foreach(header IN LISTS ARG_FILES)
    set(relative "")
    foreach(base IN LISTS ARG_BASE_DIRS)
      file(RELATIVE_PATH candidate ${base} ${header})
      if(NOT candidate MATCHES "^\\.\\./")
        set(relative ${candidate})
        break()
      endif()
    endforeach()
    if(NOT relative)
      message(FATAL_ERROR "${target}: public header ${header} lies in none of ${ARG_BASE_DIRS}")
    endif()
    get_filename_component(folder ${relative} DIRECTORY)
    install(FILES ${header} DESTINATION ${ZUV_INSTALL_INCLUDEDIR}/${folder})
  endforeach()
endfunction()
