// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <QAbstractButton>
#include <QString>

namespace WQ {

/// A small flat button that sits inside a line edit: its label, a spin button, a side action.
/// It shows either a text (in a colour key and font key) or an image.
class ZUVALUATION_PLATFORM_EXPORT CLineEditButton : public QAbstractButton
{
    Q_OBJECT
public:
    /// A text button inside a line edit.
    explicit CLineEditButton(QWidget* parent);
    ~CLineEditButton() override;

    /// Shows an image instead of text; an empty key goes back to text.
    void setImageKey(const QString& key);
    /// The text colour key.
    void setColorKey(const QString& key);
    /// The text font key.
    void setFontKey(const QString& key);
    /// The text colour key in use.
    QString colorKey() const { return m_colorKey; }
    /// The text font key in use.
    QString fontKey() const { return m_fontKey; }

    /// The image with a small margin, or the text with padding.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_imageKey;
    QString m_colorKey = QStringLiteral("clr_lineedit_button_text");
    QString m_fontKey = QStringLiteral("fnt_default_small");
};

} // namespace WQ
