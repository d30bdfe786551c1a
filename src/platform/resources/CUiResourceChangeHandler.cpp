// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/resources/CUiResourceChangeHandler.h>

#include <zuvaluation/platform/resources/CUiResource.h>

namespace WQ {

// Keeps an object registered with the CUiResource singleton from construction to destruction, so a
// subclass overrides only the notifications it needs; the three defaults here do nothing.
CUiResourceChangeHandler::CUiResourceChangeHandler()
{
    utils::CSingletonT<CUiResource>::instance()->addHandler(this);
}

CUiResourceChangeHandler::~CUiResourceChangeHandler()
{
    utils::CSingletonT<CUiResource>::instance()->removeHandler(this);
}

void CUiResourceChangeHandler::setFixFont() {}
void CUiResourceChangeHandler::themeChanged() {}
void CUiResourceChangeHandler::scaleChanged() {}

} // namespace WQ
