// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// What a picker writes to a host's logs when the host configures nothing: no key it types (the
// keys are account codes) and no log4cxx warning about a logger without appenders.

#include "PickerFixtures.h"

#include "LogCapture.h"
#include "RecordingPanel.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

using zuvaluation::CDataItemLineEdit;

namespace {

/// A picker whose second query, which writes an info line, the test can start.
struct OpenEdit : CDataItemLineEdit
{
    using CDataItemLineEdit::CDataItemLineEdit;
    using CDataItemLineEdit::requestAgain;
};

QStringList g_lines; // "category: message" of every Qt message while a QtCapture lives

void keepLine(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    // The offscreen platform's own notice that it cannot raise the list's window: Qt's, not
    // the library's, and no platform a user runs prints it.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_lines.append(QStringLiteral("%1: %2").arg(QLatin1String(context.category), message));
}

/// Every Qt message of one scope.
struct QtCapture
{
    QtCapture()
    {
        g_lines.clear();
        m_old = qInstallMessageHandler(keepLine);
    }
    ~QtCapture() { qInstallMessageHandler(m_old); }
    QtMessageHandler m_old;
};

/// What the process writes to its standard error (log4cxx's own warnings go there) in one
/// scope.
class StderrCapture
{
public:
    StderrCapture()
    {
        std::fflush(stderr);
        if (m_file.open()) {
            m_saved = ::dup(STDERR_FILENO);
            ::dup2(m_file.handle(), STDERR_FILENO);
        }
    }
    ~StderrCapture() { restore(); }
    /// Restores standard error and returns what was written to it.
    QByteArray text()
    {
        restore();
        m_file.seek(0);
        return m_file.readAll();
    }
    bool isOpen() const { return m_saved >= 0; }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

class TestPickerLogging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typingWithNoRulePrintsNothing();
    void debugRuleBringsTheKeysBack();
    void configuredLoggerStillGetsItsLines();
};

void TestPickerLogging::typingWithNoRulePrintsNothing()
{
    fixtures::CenterGuard center({fixtures::table(5, "成交表"), fixtures::field(11, 5, "CJJE"),
                                  fixtures::field(12, 5, "CJSL")});
    RecordingPanel host;
    auto* edit = new OpenEdit(7, zuvaluation::DataType::ClearTableField, "", &host, QString());
    edit->updateData();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    QtCapture qt;
    StderrCapture err;
    QVERIFY(err.isOpen());
    WQ::CLineEdit* line = edit->getLineEdit();
    QTest::keyClicks(line, "cj01");
    QTest::keyClick(line, Qt::Key_Backspace);
    // Focus traffic and a second query are what log4cxx lines come from.
    edit->handleEvent(WQ::Event::FocusOut, 7, 0, QString(), nullptr);
    edit->requestAgain();
    QCOMPARE(line->text(), QStringLiteral("cj0"));
    QCOMPARE(QString::fromUtf8(err.text()), QString());
    QCOMPARE(g_lines.join(QLatin1Char('\n')), QString());
}

void TestPickerLogging::debugRuleBringsTheKeysBack()
{
    CDataItemLineEdit edit(7, zuvaluation::DataType::ClearTableField, "", nullptr, QString());
    QtCapture qt;
    QLoggingCategory::setFilterRules(QStringLiteral("zuvaluation.picker.debug=true"));
    QTest::keyClicks(edit.getLineEdit(), "cj");
    QLoggingCategory::setFilterRules(QString());
    QTest::keyClick(edit.getLineEdit(), Qt::Key_X);
    QCOMPARE(g_lines, (QStringList{QStringLiteral("zuvaluation.picker: %1").arg(Qt::Key_C),
                                   QStringLiteral("zuvaluation.picker: %1").arg(Qt::Key_J)}));
}

void TestPickerLogging::configuredLoggerStillGetsItsLines()
{
    OpenEdit edit(7, zuvaluation::DataType::ClearTableField, "", nullptr, QString());
    LogCapture log("HHStdFile");
    edit.handleEvent(WQ::Event::FocusOut, 7, 0, QString(), nullptr);
    edit.requestAgain();
    QCOMPARE(log.events().size(), 2);
}

int main(int argc, char** argv)
{
    // The test is about a host that configures nothing: no rules from the environment.
    qunsetenv("QT_LOGGING_RULES");
    qunsetenv("QT_LOGGING_CONF");
    QApplication app(argc, argv);
    TestPickerLogging test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pickerlogging.moc"
