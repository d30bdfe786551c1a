// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/widgets/CStyleSheetCenter.h>

#include <zuvaluation/platform/resources/CUiResource.h>

namespace WQ {

QString CStyleSheetCenter::getStyle(SS_ControlType type, void*)
{
    return utils::CSingletonT<CUiResource>::instance()->getStyle(type);
}

} // namespace WQ
