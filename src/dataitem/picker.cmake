# SPDX-FileCopyrightText: the zuvaluation authors
# SPDX-License-Identifier: BSD-3-Clause
# The data item picker.
target_sources(zuvaluation_objects PRIVATE
  ${PROJECT_SOURCE_DIR}/include/zuvaluation/EFDT.h
  ${PROJECT_SOURCE_DIR}/include/zuvaluation/CDataItemLineEdit.h
  ${CMAKE_CURRENT_LIST_DIR}/CDataItemLineEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CDataItemLineEditLoading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadMaps.h
  ${CMAKE_CURRENT_LIST_DIR}/LoadMaps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadKeys.h
  ${CMAKE_CURRENT_LIST_DIR}/LoadKeys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OrderedMapFill.h
  ${CMAKE_CURRENT_LIST_DIR}/CDataItemLineEditSelection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostLogger.h ${CMAKE_CURRENT_LIST_DIR}/HostLogger.cpp)
