// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <zuvaluation/platform/resources/CUiResourceChangeHandler.h>

#include <QWidget>

namespace WQ {

/// A widget that shows a text in a colour key and a font key. Without a fixed width it sizes
/// itself to its text on every setText; with one, the text wraps at that width.
class ZUVALUATION_PLATFORM_EXPORT CSimpleTextWidget : public QWidget,
                                                      public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    /// A widget showing `text`.
    CSimpleTextWidget(QString text, QWidget* parent);
    ~CSimpleTextWidget() override;

    /// The full text, as last set.
    QString getText() const { return m_text; }
    /// Sets the text; at most `maxLength` characters are shown, a longer text ends in "…".
    void setText(const QString& text, int maxLength = 100000);
    /// The text colour key ("clr_text_default" at start).
    void setColorKey(const QString& key);
    /// The font key ("fnt_default_normal" at start).
    void setFontKey(const QString& key);
    /// How the text is placed (left and vertically centred at start).
    void setAlignment(Qt::Alignment alignment);

    /// The text's size on one line.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

private:
    void fitToText();
    QString shownText() const;

    QString m_text;
    int m_maxLength = 100000;
    QString m_colorKey = QStringLiteral("clr_text_default");
    QString m_fontKey = QStringLiteral("fnt_default_normal");
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace WQ
