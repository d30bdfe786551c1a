// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QFlags>

namespace WQ {

/// Where a transient message appears relative to its anchor widget (the values of Qt::Alignment).
enum EAlign {
    Align_Left = 0x0001,
    Align_Right = 0x0002,
    Align_HCenter = 0x0004,
    Align_Top = 0x0020,
    Align_Bottom = 0x0040, ///< under the anchor
    Align_VCenter = 0x0080,
};
Q_DECLARE_FLAGS(EAligns, EAlign)

/// How a widget in a CWidgetList is placed across the list's direction.
enum EWidgetAnchor {
    Anchor_Start = 0,  ///< top of a horizontal list, left of a vertical one
    Anchor_Center = 1, ///< centred, at its own size
    Anchor_End = 2,    ///< bottom of a horizontal list, right of a vertical one
    Anchor_Fill = 3,   ///< stretched over the whole cross size
};

/// Latched state of a push button, besides Qt's pressed and hover states.
enum EPushButtonStatus {
    PushButton_Normal = 0,
    PushButton_Selected = 1, ///< drawn pressed until set back to normal
};

/// Where an icon sits relative to a button's text.
enum EIconAlign {
    IconAlign_Left = 0,
    IconAlign_Right = 1,
    IconAlign_Top = 2,
};

/// The looks of a CSmallNormalButton.
enum ENormalButtonType {
    NormalButton_Plain = 0,
    NormalButton_Primary = 1, ///< bordered, light background: the usual dialog button
};

/// Control kinds for which CStyleSheetCenter supplies a style sheet.
enum SS_ControlType {
    SS_LineEdit = 1,
    SS_PushButton = 2,
    SS_ScrollBar = 3,
    SS_Menu = 4,
    SS_ToolTip = 5,
    SS_CheckBox = 6,
    SS_Table = 7,
    SS_PopupList = 8, ///< pop-up candidate lists
};

} // namespace WQ

Q_DECLARE_OPERATORS_FOR_FLAGS(WQ::EAligns)
