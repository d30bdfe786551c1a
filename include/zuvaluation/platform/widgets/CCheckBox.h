// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <zuvaluation/platform/resources/CUiResourceChangeHandler.h>

#include <QCheckBox>

namespace WQ {

/// The toolkit's check box. A change made by the user (mouse or keyboard) goes to the enclosing
/// event deliverer as event 67 (p1 = its id, p2 = 1 when now checked, text = its text); a
/// change made by a setChecked call reports nothing, so a host is not told what it did itself.
/// With the focus, the toolkit's focus frame goes round the indicator.
class ZUVALUATION_PLATFORM_EXPORT CCheckBox : public QCheckBox, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    /// A check box with the toolkit id `id` (p1 of event 67) and its text.
    CCheckBox(int id, QString text, QWidget* parent);
    ~CCheckBox() override;

    /// The toolkit id sent with event 67.
    int id() const { return m_nID; }
    /// The text colour key ("clr_checkbox_text" at start).
    void setTextColorKey(const QString& key);

    /// The indicator, and the text beside it when there is one.
    QSize sizeHint() const override;
    /// The same as sizeHint: the box never shrinks below its indicator and text.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void themeChanged() override;
    void scaleChanged() override;

private:
    int m_nID;
    QString m_colorKey = QStringLiteral("clr_checkbox_text");
};

} // namespace WQ
