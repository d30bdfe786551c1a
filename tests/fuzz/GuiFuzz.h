// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// The application a widget fuzz target needs, made once, offscreen.

#include <QApplication>

/// Makes the offscreen application on the first call.
inline void ensureFuzzApplication(int* argc, char*** argv)
{
    if (QApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the fuzz target's own checks may stop a run; Qt's chatter stays out of the log.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
    });
    new QApplication(*argc, *argv);
}
