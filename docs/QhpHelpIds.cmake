# SPDX-FileCopyrightText: the zuvaluation authors
# SPDX-License-Identifier: BSD-3-Clause
# Gives the keywords of Doxygen's Qt help project the identifiers that Qt Creator's context help
# (F1) looks up: "zuvaluation::CDataItemLineEdit" for a class and
# "zuvaluation::CDataItemLineEdit::updateData" for a member. Doxygen writes them with a
# trailing "_" or "_a<anchor>", which no lookup matches.
# cmake -DQHP=<index.qhp> -P QhpHelpIds.cmake
file(READ ${QHP} text)
string(REGEX REPLACE " id=\"([^\"]*)_a[0-9a-f]+\"" " id=\"\\1\"" text "${text}")
string(REGEX REPLACE " id=\"([^\"]*)_\"" " id=\"\\1\"" text "${text}")
if(text MATCHES " id=\"[^\"]*_a[0-9a-f]+\"")
  message(FATAL_ERROR "${QHP}: a keyword kept Doxygen's anchor in its identifier")
endif()
if(NOT text MATCHES " id=\"zuvaluation::CDataItemLineEdit\"")
  message(FATAL_ERROR "${QHP}: no keyword for zuvaluation::CDataItemLineEdit")
endif()
file(WRITE ${QHP} "${text}")
