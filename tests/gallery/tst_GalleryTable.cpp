// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The gallery's table section as a user meets it: generating a large table shows a progress
// dialog while the window keeps painting, logs the time, and the last rows hold plausible
// amounts.

#include "GalleryHost.h"
#include "sections.h"

#include <zuvaluation/CVStandardHpfTable.h>

#include <zuvaluation/platform/table/IBaseHpfTableModel.h>

#include <QComboBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

class TestGalleryTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void generatesWithProgress();
};

void TestGalleryTable::generatesWithProgress()
{
    // Past row 271,181, where 32-bit arithmetic once turned prices negative.
    constexpr int kRows = 300000;
    // The dialog shows at once: however fast the machine makes the rows, it is seen.
    GalleryOptions options;
    options.progressDelayMs = 0;
    GalleryHost host(options, nullptr);
    auto* layout = new QVBoxLayout(&host);
    layout->addWidget(createTableSection(host));
    layout->addWidget(host.eventLog());
    host.resize(1000, 700);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    auto* source = host.findChild<QComboBox*>("tableSource");
    auto* rows = host.findChild<QSpinBox*>("generatedRows");
    auto* generate = host.findChild<QPushButton*>("generateRows");
    auto* table = host.findChild<zuvaluation::CVStandardHpfTable*>("standardTable");
    QVERIFY(source && rows && generate && table);
    for (int i = 0; i < 40; ++i) // more than the log shows at once
        host.note(QStringLiteral("note %1").arg(i));
    source->setCurrentIndex(2);
    QVERIFY(generate->isEnabled());
    rows->setValue(kRows);

    // While the rows are made, the event loop keeps running: a timer fires and finds the
    // progress dialog on screen, advancing.
    int ticks = 0;
    int shownAt = -1;
    int lastValue = -1;
    bool advanced = false;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ++ticks;
        auto* dialog = host.findChild<QProgressDialog*>();
        if (dialog && dialog->isVisible()) {
            if (shownAt < 0)
                shownAt = ticks;
            advanced = advanced || (lastValue >= 0 && dialog->value() > lastValue);
            lastValue = dialog->value();
        }
    });
    watch.start();
    QTest::mouseClick(generate, Qt::LeftButton);
    watch.stop();

    QVERIFY2(shownAt > 0, "no progress dialog was seen");
    QVERIFY(advanced);
    QVERIFY(ticks > 2);
    QCOMPARE(table->rowCount(), kRows);
    QVERIFY(!host.findChild<QProgressDialog*>());

    // The log names the rows and both times.
    auto* log = qobject_cast<QTableWidget*>(host.eventLog());
    QVERIFY(log && log->rowCount() > 0);
    const QString note = log->item(log->rowCount() - 1, 4)->text();
    QVERIFY2(QRegularExpression(
                 QStringLiteral("^生成 300,?000 行清算记录：生成 \\d+ ms，载入表格 \\d+ ms$"))
                 .match(note)
                 .hasMatch(),
             qPrintable(note));
    // The newest row is in view once the log has laid it out.
    QCoreApplication::processEvents();
    const QRect newest = log->visualItemRect(log->item(log->rowCount() - 1, 4));
    QVERIFY2(log->viewport()->rect().contains(newest),
             qPrintable(QStringLiteral("%1 rows").arg(log->rowCount())));

    // The last rows, read back through the table's model.
    const QRegularExpression decimal(QStringLiteral("^[1-9][0-9]*\\.[0-9]{2}$"));
    for (int row = kRows - 200; row < kRows; ++row) {
        const WQ::IBaseHpfTableDataPtr data = table->dataModel()->getData(row);
        QVERIFY(data);
        QVERIFY2(decimal.match(data->columnText(7)).hasMatch(), qPrintable(data->columnText(7)));
        QVERIFY2(decimal.match(data->columnText(8)).hasMatch(), qPrintable(data->columnText(8)));
    }
}

QTEST_MAIN(TestGalleryTable)
#include "tst_GalleryTable.moc"
