// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// A host's form as a keyboard and screen reader user meets it.

#include "DesktopSession.h"
#include "ScreenReader.h"

#include <QtTest>

#include <X11/keysym.h>

using screenreader::Heard;
using screenreader::ScreenReader;

class TestScreenReaderForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placeholder() {}
};

ZUV_SCREEN_READER_TEST_MAIN(TestScreenReaderForm)
#include "tst_screenreaderform.moc"
