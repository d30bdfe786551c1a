# SPDX-FileCopyrightText: the zuvaluation authors
# SPDX-License-Identifier: BSD-3-Clause
# The keyboard wizard: candidate list with its matching engine, operator and arrow edit.
target_sources(zuvaluation_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BackgroundWork.h
  ${CMAKE_CURRENT_LIST_DIR}/BackgroundWork.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CandidateMatcher.h
  ${CMAKE_CURRENT_LIST_DIR}/CandidateMatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CandidateItem.h
  ${CMAKE_CURRENT_LIST_DIR}/CandidateItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ISmartKeyboardWidget.h
  ${CMAKE_CURRENT_LIST_DIR}/ISmartKeyboardWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WizardListAccessible.h
  ${CMAKE_CURRENT_LIST_DIR}/WizardListAccessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CSmartKeyboardWidget.h
  ${CMAKE_CURRENT_LIST_DIR}/CSmartKeyboardWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CSmartKeyboardOperator.h
  ${CMAKE_CURRENT_LIST_DIR}/CSmartKeyboardOperator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClineArrowEdit.h
  ${CMAKE_CURRENT_LIST_DIR}/ClineArrowEdit.cpp)
