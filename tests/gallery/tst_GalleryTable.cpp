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

#include <functional>

namespace {

// Past row 271,181, where 32-bit arithmetic once turned prices negative.
constexpr int kRows = 300000;
constexpr int kChunk = 20000; // the rows the gallery makes between two looks at the event loop

/// The table section in a shown host whose progress dialog shows at the first chunk, so that
/// what the test sees does not depend on how fast the rows are made.
struct TableWindow
{
    TableWindow()
        : host(options(), nullptr)
    {
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(createTableSection(host));
        layout->addWidget(host.eventLog());
        host.resize(1000, 700);
        host.show();
        source = host.findChild<QComboBox*>("tableSource");
        rows = host.findChild<QSpinBox*>("generatedRows");
        generate = host.findChild<QPushButton*>("generateRows");
        table = host.findChild<zuvaluation::CVStandardHpfTable*>("standardTable");
    }
    static GalleryOptions options()
    {
        GalleryOptions o;
        o.progressDelayMs = 0;
        return o;
    }
    QString lastNote() const
    {
        auto* log = qobject_cast<QTableWidget*>(host.eventLog());
        return log && log->rowCount() ? log->item(log->rowCount() - 1, 4)->text() : QString();
    }

    GalleryHost host;
    QComboBox* source = nullptr;
    QSpinBox* rows = nullptr;
    QPushButton* generate = nullptr;
    zuvaluation::CVStandardHpfTable* table = nullptr;
};

/// Looks at the progress dialog each time the event loop runs (a zero timer fires once a
/// pass): the values it held then, and whether it was on screen and painted.
class DialogWatch : public QObject
{
public:
    explicit DialogWatch(QWidget& host)
        : m_host(host)
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start();
    }
    std::function<void(QProgressDialog&)> onLook;
    QList<int> values; ///< the dialog's value at each pass with the dialog shown
    int painted = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++painted;
        return QObject::eventFilter(watched, event);
    }

private:
    void look()
    {
        auto* dialog = m_host.findChild<QProgressDialog*>("generateProgress");
        if (!dialog || !dialog->isVisible())
            return;
        if (dialog != m_seen) {
            m_seen = dialog;
            dialog->installEventFilter(this);
        }
        values << dialog->value();
        if (onLook)
            onLook(*dialog);
    }

    QWidget& m_host;
    QTimer m_timer;
    QProgressDialog* m_seen = nullptr;
};

} // namespace

class TestGalleryTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void generatesWithProgress();
    void cancelKeepsTheTable();
};

void TestGalleryTable::generatesWithProgress()
{
    TableWindow w;
    GalleryHost& host = w.host;
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(w.source && w.rows && w.generate && w.table);
    for (int i = 0; i < 40; ++i) // more than the log shows at once
        host.note(QStringLiteral("note %1").arg(i));
    w.source->setCurrentIndex(2);
    QVERIFY(w.generate->isEnabled());
    w.rows->setValue(kRows);

    // While the rows are made, the event loop runs between the chunks: it finds the progress
    // dialog on screen, painted, and further on at every pass.
    DialogWatch watch(host);
    QTest::mouseClick(w.generate, Qt::LeftButton);

    QVERIFY2(!watch.values.isEmpty(), "the event loop never saw the progress dialog");
    QVERIFY2(watch.values.size() >= kRows / kChunk - 1,
             qPrintable(QString::number(watch.values.size())));
    QVERIFY(watch.painted > 0);
    QList<int> made; // the passes while rows were still being made
    for (const int v : qAsConst(watch.values)) {
        if (v < kRows - 1)
            made << v;
    }
    QVERIFY2(made.size() >= 2, qPrintable(QString::number(made.size())));
    for (int i = 1; i < made.size(); ++i)
        QVERIFY2(made.at(i) > made.at(i - 1), qPrintable(QString::number(i)));
    QCOMPARE(w.table->rowCount(), kRows);
    QVERIFY(!host.findChild<QProgressDialog*>());

    // The log names the rows and both times.
    auto* log = qobject_cast<QTableWidget*>(host.eventLog());
    QVERIFY(log && log->rowCount() > 0);
    const QString note = w.lastNote();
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
        const WQ::IBaseHpfTableDataPtr data = w.table->dataModel()->getData(row);
        QVERIFY(data);
        QVERIFY2(decimal.match(data->columnText(7)).hasMatch(), qPrintable(data->columnText(7)));
        QVERIFY2(decimal.match(data->columnText(8)).hasMatch(), qPrintable(data->columnText(8)));
    }
}

void TestGalleryTable::cancelKeepsTheTable()
{
    TableWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.host));
    QVERIFY(w.source && w.rows && w.generate && w.table);
    const int before = w.table->rowCount();
    QVERIFY(before > 0);
    const QString firstCode = w.table->dataModel()->getData(0)->columnText(1);
    w.source->setCurrentIndex(2);
    w.rows->setValue(kRows);

    // The user presses the dialog's cancel button once it shows the third chunk.
    DialogWatch watch(w.host);
    int cancelledAt = -1;
    watch.onLook = [&cancelledAt](QProgressDialog& dialog) {
        auto* cancel = dialog.findChild<QPushButton*>();
        if (cancelledAt < 0 && dialog.value() >= 3 * kChunk && cancel) {
            cancelledAt = dialog.value();
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
    };
    QTest::mouseClick(w.generate, Qt::LeftButton);

    QVERIFY2(cancelledAt > 0, "the dialog was never seen with three chunks made");
    QVERIFY(cancelledAt < kRows);
    QVERIFY(!w.host.findChild<QProgressDialog*>());
    // The table keeps the rows it had; the log says where generating stopped.
    QCOMPARE(w.table->rowCount(), before);
    QCOMPARE(w.table->dataModel()->getData(0)->columnText(1), firstCode);
    const QRegularExpression cancelled(
        QStringLiteral("^生成清算记录已取消：([0-9,]+) 行后，\\d+ ms$"));
    const QRegularExpressionMatch match = cancelled.match(w.lastNote());
    QVERIFY2(match.hasMatch(), qPrintable(w.lastNote()));
    QCOMPARE(match.captured(1).remove(QLatin1Char(',')).toInt(), cancelledAt);
}

QTEST_MAIN(TestGalleryTable)
#include "tst_GalleryTable.moc"
