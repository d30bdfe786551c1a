// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <QSize>
#include <QString>

class QPainter;

namespace WQ {

/// A piece of text drawn with a colour key and a font key of the UI resource service.
class ZUVALUATION_PLATFORM_EXPORT CSimpleText
{
public:
    /// A text drawn with a colour key and a font key.
    CSimpleText(QString text, QString colorKey, QString fontKey);

    /// The text.
    QString text() const { return m_text; }
    /// The size the text takes: on one line, or with `multiLine` line breaks honoured.
    QSize getSize(bool multiLine) const;
    /// Draws the text into (x, y, w, h) with Qt::AlignmentFlag / Qt::TextFlag `flags`;
    /// `elide` shortens a text that does not fit with "…", `underline` underlines it.
    void drawText(QPainter* painter, int x, int y, int w, int h, int flags, bool elide,
                  bool underline) const;

private:
    QString m_text;
    QString m_colorKey;
    QString m_fontKey;
};

} // namespace WQ
