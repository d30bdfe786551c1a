// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The picker on large field sets: the cost of updateData, and of one keystroke into the line
// edit until the list is refilled and painted, beside the same keystroke into a QLineEdit with
// a QCompleter on the same codes, in the same run. The completer's popup has uniform item
// sizes (the default popup lays out every row) and its cache is emptied before every
// keystroke, so that neither side answers a repetition from what it kept.
//
//   QT_QPA_PLATFORM=offscreen bench_picker [repeats] [field counts, comma-separated] [typed]
//
// With a typed text (such as t0123) only that keystroke is timed: a run to look at under a
// profiler.

#include <zuvaluation/CDataItemLineEdit.h>

#include "dataitem/BackgroundWork.h"
#include "dataitem/CSmartKeyboardWidget.h"

#include <zuvaluation/platform/config/CConfigCenter.h>
#include <zuvaluation/platform/widgets/CBaseWidget.h>
#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <boost/make_shared.hpp>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QHash>
#include <QKeySequence>
#include <QLineEdit>
#include <QListView>
#include <QStringList>
#include <QStringListModel>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

struct Column
{
    const char* code;
    const char* name;
};

const Column kColumns[] = {
    {"ZQDM", "证券代码"}, {"ZQMC", "证券名称"}, {"SCDM", "市场代码"}, {"YWRQ", "业务日期"},
    {"ZHDM", "账户代码"}, {"XWDM", "席位代码"}, {"CJBH", "成交编号"}, {"CJSJ", "成交时间"},
    {"CJSL", "成交数量"}, {"CJJG", "成交价格"}, {"CJJE", "成交金额"}, {"MMFX", "买卖方向"},
    {"WTBH", "委托编号"}, {"YJ", "佣金"},       {"YHS", "印花税"},    {"GHF", "过户费"},
    {"JSF", "经手费"},    {"ZGF", "证管费"},    {"JSRQ", "交收日期"}, {"JSJE", "交收金额"},
    {"JSSL", "交收数量"}, {"JSZT", "交收状态"}, {"QSJG", "清算机构"}, {"BZ", "币种"},
    {"HL", "汇率"},       {"CCSL", "持仓数量"}, {"KYSL", "可用数量"}, {"DJSL", "冻结数量"},
    {"CBJE", "成本金额"}, {"SZ", "市值"},       {"FDYK", "浮动盈亏"}, {"DZJG", "对账结果"},
    {"QSJE", "清算金额"}, {"YSJE", "应收金额"}, {"YFJE", "应付金额"}, {"ZJYE", "资金余额"},
    {"BFJ", "备付金"},    {"BZJ", "保证金"},    {"FYLX", "费用类型"}, {"FYJE", "费用金额"},
    {"FL", "费率"},       {"JTRQ", "计提日期"}, {"QYLX", "权益类型"}, {"DJR", "登记日"},
    {"CQR", "除权日"},    {"PXR", "派息日"},    {"GZRQ", "估值日期"}, {"GZJG", "估值价格"},
    {"JZ", "净值"},       {"LJJZ", "累计净值"},
};
constexpr int kColumnCount = sizeof(kColumns) / sizeof(kColumns[0]);

/// `count` fields named like a client's: "T0123_ZQDM 证券代码", 50 columns per table.
se::CClearConfigMgr::List<hhservice::CClearTableField> makeFields(int count)
{
    se::CClearConfigMgr::List<hhservice::CClearTableField> fields;
    fields.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int table = i / kColumnCount;
        const Column& column = kColumns[i % kColumnCount];
        char text[64];
        std::snprintf(text, sizeof text, "T%04d_%s %s", table, column.code, column.name);
        fields.push_back(boost::make_shared<hhservice::CClearTableField>(1000000 + i, table, text));
    }
    return fields;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

/// Delivers what a keystroke left pending: layouts and paints are posted events, and a layout
/// posts a repaint, so a few rounds until nothing is left. The window system's events are left
/// alone: the offscreen platform activates every window that shows, so the list would take the
/// focus from the edit and hide itself before it is painted, which a desktop does not do.
void settle()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents();
}

/// settle(), and the window system's events too (between keystrokes).
void settleAll()
{
    QCoreApplication::processEvents();
    settle();
}

/// The process's minor page faults so far (0 where the system does not count them). A first load touches fresh pages,
/// and their first touch is a large part of its time; the counts say how much of a load that is.
long long minorFaults()
{
#ifdef Q_OS_UNIX
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        return usage.ru_minflt;
#endif
    return 0;
}

double msSince(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// One keystroke: the text before it and the key.
struct Stroke
{
    const char* before;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Typing "t0123_zqdm" (underscore with Shift, as a keyboard sends it): the first keys match
// nearly every field, the later ones narrow to a handful.
const Stroke kStrokes[] = {
    {"", Qt::Key_T, Qt::NoModifier},       {"t", Qt::Key_0, Qt::NoModifier},
    {"t0", Qt::Key_1, Qt::NoModifier},     {"t01", Qt::Key_2, Qt::NoModifier},
    {"t012", Qt::Key_3, Qt::NoModifier},   {"t0123", Qt::Key_Underscore, Qt::ShiftModifier},
    {"t0123_", Qt::Key_Z, Qt::NoModifier}, {"t0123_z", Qt::Key_Q, Qt::NoModifier},
    {"zq", Qt::Key_D, Qt::NoModifier},     {"zqd", Qt::Key_M, Qt::NoModifier},
};

void run(int count, int repeats, const QString& only)
{
    auto manager = boost::make_shared<se::CClearConfigMgr>();
    manager->setClearTableFields(makeFields(count));
    utils::CSingletonT<se::CConfigCenter>::instance()->setClearMgr(manager);

    WQ::CBaseWidget host("host", false, nullptr);
    host.resize(700, 100);
    auto* edit = new zuvaluation::CDataItemLineEdit(1, zuvaluation::DataType::ClearTableField, "",
                                                    &host, QString());
    edit->setGeometry(10, 10, 300, 26);
    auto* peer = new QLineEdit(&host);
    peer->setGeometry(340, 10, 300, 26);
    host.show();
    QApplication::setActiveWindow(&host);
    if (!QTest::qWaitForWindowExposed(&host))
        std::fprintf(stderr, "the window was not exposed; figures may be off\n");

    // Each round times a load of the peer, then one of the picker, so that both meet the heap
    // in the same state. The peer: what a picker built on QCompleter needs from the same
    // records, the texts in a QStringListModel behind a completer and a text -> id hash, made
    // anew each time as a reload makes them. A large load of the picker leaves the candidates'
    // preparation and the previous load's memory to a worker thread; every timed step starts
    // after that is done, and its time is printed too.
    std::vector<double> loads;
    std::vector<double> backgrounds;
    std::vector<double> peerLoads;
    std::vector<double> loadFaults;
    std::vector<double> peerFaults;
    {
        QStringListModel peerModel;
        QCompleter peerCompleter(&peerModel);
        QHash<QString, long long> peerIds;
        for (int r = 0; r < std::max(3, repeats / 4); ++r) {
            long long faults = minorFaults();
            QElapsedTimer timer;
            timer.start();
            se::CClearConfigMgr::List<hhservice::CClearTableField> fields;
            manager->getClearTableField(fields);
            QStringList texts;
            texts.reserve(static_cast<int>(fields.size()));
            peerIds.clear();
            peerIds.reserve(static_cast<int>(fields.size()));
            for (const auto& field : fields) {
                const QString text = QString::fromStdString(field->getDisplayText());
                texts.append(text);
                peerIds.insert(text, field->getId());
            }
            peerModel.setStringList(texts);
            peerLoads.push_back(msSince(timer));
            peerFaults.push_back(static_cast<double>(minorFaults() - faults));

            faults = minorFaults();
            timer.restart();
            edit->updateData();
            loads.push_back(msSince(timer));
            // Workers preparing the candidates may add a few of their own.
            loadFaults.push_back(static_cast<double>(minorFaults() - faults));
            timer.restart();
            zuvaluation::waitForBackgroundWork();
            backgrounds.push_back(msSince(timer));
        }
    }
    // A reload of unchanged records keeps the maps; one whose records changed (a field renamed
    // in the middle, then back) builds them anew.
    std::vector<double> changedLoads;
    {
        se::CClearConfigMgr::List<hhservice::CClearTableField> original = makeFields(count);
        for (int r = 0; r < std::max(3, repeats / 4); ++r) {
            se::CClearConfigMgr::List<hhservice::CClearTableField> fields = original;
            if (r % 2 == 0) {
                const auto& middle = fields[fields.size() / 2];
                fields[fields.size() / 2] = boost::make_shared<hhservice::CClearTableField>(
                    middle->getId(), middle->getTableId(), middle->getDisplayText() + "_renamed");
            }
            manager->setClearTableFields(fields);
            zuvaluation::waitForBackgroundWork();
            QElapsedTimer timer;
            timer.start();
            edit->updateData();
            changedLoads.push_back(msSince(timer));
        }
        manager->setClearTableFields(original);
        edit->updateData();
        zuvaluation::waitForBackgroundWork();
    }

    // Where the time of a load goes: the copy out of the configuration center, and the list
    // preparing the candidates it is handed.
    std::vector<double> fetches;
    std::vector<double> handOvers;
    QMap<QString, QString> candidateMap;
    {
        se::CClearConfigMgr::List<hhservice::CClearTableField> fields;
        manager->getClearTableField(fields);
        for (const auto& field : fields) {
            const QString text = QString::fromStdString(field->getDisplayText());
            candidateMap.insert(text, text);
        }
    }
    QMap<QString, QString> otherMap;
    for (auto it = candidateMap.cbegin(); it != candidateMap.cend(); ++it)
        otherMap.insert(otherMap.cend(), QString(it.key().constData(), it.key().size()),
                        it.value());

    zuvaluation::CSmartKeyboardWidget* candidateList =
        edit->findChild<zuvaluation::CSmartKeyboardWidget*>();
    for (size_t r = 0; r < loads.size(); ++r) {
        QElapsedTimer timer;
        timer.start();
        se::CClearConfigMgr::List<hhservice::CClearTableField> fields;
        manager->getClearTableField(fields);
        fetches.push_back(msSince(timer));
        timer.restart();
        // The same map again would be taken as unchanged; each round hands over another copy.
        candidateList->setDatas(r % 2 ? candidateMap : otherMap);
        zuvaluation::waitForBackgroundWork();
        handOvers.push_back(msSince(timer));
    }

    QStringList codes;
    codes.reserve(count);
    {
        se::CClearConfigMgr::List<hhservice::CClearTableField> fields;
        manager->getClearTableField(fields);
        for (const auto& field : fields)
            codes.append(QString::fromStdString(field->getDisplayText()));
    }
    QElapsedTimer completerTimer;
    completerTimer.start();
    auto* completer = new QCompleter(codes, peer);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    peer->setCompleter(completer);
    static_cast<QListView*>(completer->popup())->setUniformItemSizes(true);
    const double completerSetUp = msSince(completerTimer);

    std::printf("\n%d table fields\n", count);
    std::printf(
        "  updateData: first load %.1f ms, reload of unchanged records median %.1f ms over %zu "
        "runs; then on a worker thread %.1f ms more after the first load (%.1f ms after a "
        "reload, median) until the candidates are prepared and the last load is freed; the "
        "center's copy %.1f ms; the list's setDatas with its preparation %.1f ms\n",
        loads.front(), median(std::vector<double>(loads.begin() + 1, loads.end())),
        loads.size() - 1, backgrounds.front(),
        median(std::vector<double>(backgrounds.begin() + 1, backgrounds.end())), median(fetches),
        median(handOvers));
    const double peerFirst = peerLoads.front();
    const double peerReload = median(std::vector<double>(peerLoads.begin() + 1, peerLoads.end()));
    std::printf("  peer (records into a QStringListModel with a QCompleter and a text->id hash): "
                "first %.1f ms, reload %.1f ms; ratio first %.2f, reload %.2f (QCompleter set-up "
                "on ready codes: %.1f ms)\n",
                peerFirst, peerReload, loads.front() / peerFirst,
                median(std::vector<double>(loads.begin() + 1, loads.end())) / peerReload,
                completerSetUp);
    std::printf(
        "  minor page faults in the process: first load %.0f, reload %.0f (median); peer first "
        "%.0f, reload %.0f\n",
        loadFaults.front(), median(std::vector<double>(loadFaults.begin() + 1, loadFaults.end())),
        peerFaults.front(), median(std::vector<double>(peerFaults.begin() + 1, peerFaults.end())));
    std::printf("  reload of changed records: median %.1f ms over %zu runs (%.2f x the first load, "
                "%.2f x the peer's reload)\n",
                median(changedLoads), changedLoads.size(), median(changedLoads) / loads.front(),
                median(changedLoads) / peerReload);
    std::printf("  %-12s %8s %12s %12s %8s %14s %8s\n", "typed", "rows", "picker ms", "cold ms",
                "QC rows", "QCompleter ms", "ratio");

    WQ::CLineEdit* line = edit->getLineEdit();
    zuvaluation::CSmartKeyboardWidget* list = edit->findChild<zuvaluation::CSmartKeyboardWidget*>();
    for (const Stroke& stroke : kStrokes) {
        const QString before = QString::fromLatin1(stroke.before);
        const QString text = before + QKeySequence(stroke.key).toString().toLower();
        if (!only.isEmpty() && text != only)
            continue;
        std::vector<double> typed;
        std::vector<double> cold;
        std::vector<double> completerTimes;
        int rows = 0;
        int peerRows = 0;
        for (int r = 0; r < repeats; ++r) {
            for (bool primed : {true, false}) {
                // The completer's popup gives the focus back when it hides; that must happen
                // before the line edit takes it.
                settleAll();
                QApplication::setActiveWindow(&host);
                line->setFocus();
                if (!line->hasFocus())
                    std::fprintf(stderr, "the line edit has no focus: the list is not refilled\n");
                // Typing: the list was last filled for the text before the key. Cold: for an
                // unrelated text, so the whole candidate set is tested again.
                const QString filledFor = primed ? before : QStringLiteral("#");
                line->setText(filledFor);
                edit->handleEvent(WQ::Event::TextEdited, 1, 0, filledFor, nullptr);
                line->setText(before);
                settle();
                if (!line->hasFocus())
                    std::fprintf(stderr, "the line edit has no focus: figures are off\n");
                QElapsedTimer timer;
                timer.start();
                QTest::keyClick(line, stroke.key, stroke.modifiers);
                settle();
                (primed ? typed : cold).push_back(msSince(timer));
                rows = list->count();
            }

            QApplication::setActiveWindow(&host);
            peer->setFocus();
            // A fresh cache, primed for the text before the key as the picker's list is.
            completer->setCaseSensitivity(Qt::CaseSensitive);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            peer->setText(before);
            completer->setCompletionPrefix(before);
            completer->completionCount();
            settle();
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(peer, stroke.key, stroke.modifiers);
            settle();
            completerTimes.push_back(msSince(timer));
            peerRows = completer->completionCount();
            completer->popup()->hide();
        }
        std::printf("  %-12s %8d %12.2f %12.2f %8d %14.2f %8.2f\n", qPrintable(text), rows,
                    median(typed), median(cold), peerRows, median(completerTimes),
                    median(typed) / median(completerTimes));
    }
    utils::CSingletonT<se::CConfigCenter>::instance()->setClearMgr(
        boost::make_shared<se::CClearConfigMgr>());
}

void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The key filter writes every key code to the debug output, and the offscreen platform
    // warns about what it cannot do; neither belongs among the figures.
    if (type == QtDebugMsg || message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 9;
    std::printf(
        "bench_picker: medians of %d keystrokes per row; times from the key press until the "
        "list is refilled and painted; ratio: picker / QCompleter\n",
        repeats);
    const QString counts =
        argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("100000,300000");
    for (const QString& count : counts.split(QLatin1Char(',')))
        run(count.toInt(), repeats, argc > 3 ? QString::fromLatin1(argv[3]) : QString());
    return 0;
}
