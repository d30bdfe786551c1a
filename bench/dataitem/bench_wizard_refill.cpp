// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Times one refill of the keyboard wizard list (showList, layout and repaint included) for a
// typing session over 1,000 to 1,000,000 candidates, beside three peers measured in the same
// run on the same candidates and texts:
// - QCompleter: QStringListModel of the row texts, Qt::MatchContains, case-insensitive, popup
//   completion, uniform item sizes in the popup, an empty cache at the start of every session;
// - QListWidget peer: the best refill with QListWidget's public interface (ListWidgetPeer.h):
//   uniform item sizes, a row class serving cached text, one case-folded haystack, pinyin
//   initials prepared once, narrowing; new rows on every refill;
// - bare fill: a QListWidget with uniform item sizes handed the finished row texts (clear() and
//   addItems()), no matching at all;
// - the floor (FloorList.h): the fastest legal fill of all rows as type-0 rows with text and
//   Qt::UserRole data (one arena, a grid of the uniform row size), for the "all rows" step.
// Every step starts from the list that the step before it left. Each session is run several
// times and the median of every step is printed, then the heap each one holds with all rows
// shown (its prepared candidates and its rows; the candidate map itself is shared).
//
//   QT_QPA_PLATFORM=offscreen bench_wizard_refill [--repeat n] [--counts 1000,300000,...]
//                                                 [--only wizard] [--no-full-pinyin]
//
// Then, unless --no-full-pinyin, full pinyin beside the initials on the same candidates: a
// session typed letter by letter, and full rescans, on a list with full pinyin on and one with
// the initials only.

#include "BackgroundWork.h"
#include "CSmartKeyboardWidget.h"
#include "FloorList.h"
#include "HeapUse.h"
#include "ListWidgetPeer.h"

#include <zuvaluation/platform/pinyin/WQPinyin.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QCompleter>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QRandomGenerator>
#include <QStringListModel>
#include <QTextStream>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

/// Common characters for the names; several have more than one reading.
const char16_t kNameCharacters[] =
    u"中国银行建设工商农业交通招商平安兴业浦发民生光大华夏广发中信北京上海深圳天津重庆长江"
    "证券基金信托保险资产管理投资控股集团股份有限公司科技电子能源化工医药食品汽车地产机械"
    "钢铁有色煤炭电力水务燃气港口航空铁路物流传媒教育旅游酒店餐饮零售服装家电建材环保新材料"
    "生物半导体软件网络通信数据云计算智能制造装备军工船舶海洋农林牧渔粮油白酒啤酒乳业调味";

QMap<QString, QString> makeCandidates(int count)
{
    QRandomGenerator random(20240607);
    const int pool = int(sizeof(kNameCharacters) / sizeof(char16_t)) - 1;
    QMap<QString, QString> map;
    for (int i = 0; i < count; ++i) {
        QString name;
        const int length = 4 + int(random.bounded(5));
        for (int j = 0; j < length; ++j)
            name += QChar(kNameCharacters[random.bounded(pool)]);
        map.insert(QStringLiteral("F%1").arg(i, 6, 10, QLatin1Char('0')), name);
    }
    return map;
}

/// The initials of the first three characters of a name, one reading each.
QString initialsOf(const QString& name)
{
    QString typed;
    for (const QChar c : name.left(3)) {
        const quint32 mask = WQ::pinyinInitialMask(c.unicode());
        if (mask)
            typed += QChar('A' + qCountTrailingZeroBits(mask));
    }
    return typed;
}

/// Delivers what a step left pending: the views lay out on a zero timer and paint on a posted
/// update request, and a layout posts a repaint, so a few rounds until nothing is left. Each peer
/// pays for exactly the layouts and paints it asked for.
void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Milliseconds of processor time this thread has used: unlike the clock on the wall, it does
/// not grow while other programs hold the processors.
class CCpuTimer
{
public:
    void start() { m_start = now(); }
    double stop() const { return now() - m_start; }

private:
    static double now()
    {
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
    double m_start = 0;
};

/// Bytes of the heap in use now.
double heapBytes()
{
    const HeapUse use = heapUse();
    return static_cast<double>(use.arena + use.mapped);
}

struct Step
{
    Step(QString typed, QString label)
        : typed(std::move(typed))
        , label(std::move(label))
    {
    }
    QString typed;
    QString label;
    int rows = 0;
    int completerRows = 0;
    std::vector<double> wizard;
    std::vector<double> completer;
    std::vector<double> peer;
    std::vector<double> bare;
    // Processor time of the same steps.
    std::vector<double> wizardCpu;
    std::vector<double> completerCpu;
    std::vector<double> peerCpu;
};

QString quoted(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

/// One step of the full-pinyin comparison: the same typed text on a list with the initials only
/// and on one with full pinyin on, each after `before`.
struct FullStep
{
    FullStep(QString before, QString typed, QString label)
        : before(std::move(before))
        , typed(std::move(typed))
        , label(std::move(label))
    {
    }
    QString before;
    QString typed;
    QString label;
    int initialsRows = 0;
    int fullRows = 0;
    std::vector<double> initials;
    std::vector<double> full;
};

/// Full pinyin beside the initials on the same candidates: a keystroke-by-keystroke session of
/// full pinyin, and full rescans (each after a text that matches nothing, so that every
/// candidate is tested again), with the initials-only list's time for the same text; then
/// what the full-pinyin offers add to the prepared candidates.
void measureFullPinyin(int count, const QMap<QString, QString>& candidates, int repeat,
                       double preparedBytes, QTextStream& out)
{
    zuvaluation::CSmartKeyboardWidget initials(nullptr);
    zuvaluation::CSmartKeyboardWidget full(nullptr);
    full.setFullPinyin(true);
    initials.setDatas(candidates);
    zuvaluation::waitForBackgroundWork();
    const double heap = heapBytes();
    QElapsedTimer timer;
    timer.start();
    full.setDatas(candidates);
    zuvaluation::waitForBackgroundWork();
    const double setDatasMs = timer.nsecsElapsed() / 1e6;
    const double fullPreparedBytes = heapBytes() - heap;

    std::vector<FullStep> steps;
    const QString session = QStringLiteral("zhongguoyinhang");
    QString previous = QStringLiteral("F0012X");
    for (int n = 1; n <= session.size(); ++n) {
        steps.push_back({previous, session.left(n), QString()});
        previous = session.left(n);
    }
    // Spelled texts beside the initials of the same words.
    for (const QString& typed :
         {QStringLiteral("ZG"), QStringLiteral("zhongguo"), QStringLiteral("YH"),
          QStringLiteral("yinhang"), QStringLiteral("yhang"), QStringLiteral("JJ"),
          QStringLiteral("jijin"), QStringLiteral("ZGYH")})
        steps.push_back(
            {QStringLiteral("F0012X"), typed, quoted(typed) + QStringLiteral(" (rescan)")});

    for (int r = 0; r < repeat; ++r) {
        for (FullStep& step : steps) {
            for (auto* list : {&initials, &full}) {
                list->showList(QPoint(10, 10), step.before, false);
                settle();
                timer.restart();
                list->showList(QPoint(10, 10), step.typed, false);
                settle();
                const double ms = timer.nsecsElapsed() / 1e6;
                const bool none =
                    list->count() == 1 && !list->item(0)->data(Qt::UserRole).isValid();
                if (list == &full) {
                    step.full.push_back(ms);
                    step.fullRows = none ? 0 : list->count();
                } else {
                    step.initials.push_back(ms);
                    step.initialsRows = none ? 0 : list->count();
                }
            }
        }
    }

    out << QStringLiteral("%1  full pinyin: each step after the one above it, or after \"F0012X\" "
                          "(rescan); ms, median of %2\n")
               .arg(count, 10)
               .arg(repeat);
    out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7\n")
               .arg("candidates", 10)
               .arg("typed", -26)
               .arg("init rows", 9)
               .arg("initials", 8)
               .arg("full rows", 9)
               .arg("full", 8)
               .arg("full/init", 9);
    double worstKeystroke = 0;
    for (const FullStep& step : steps) {
        const double i = median(step.initials);
        const double f = median(step.full);
        if (step.label.isEmpty() && step.fullRows <= 10000)
            worstKeystroke = std::max(worstKeystroke, f);
        out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7\n")
                   .arg(count, 10)
                   .arg(step.label.isEmpty() ? quoted(step.typed) : step.label, -26)
                   .arg(step.initialsRows, 9)
                   .arg(i, 8, 'f', 2)
                   .arg(step.fullRows, 9)
                   .arg(f, 8, 'f', 2)
                   .arg(f / i, 9, 'f', 2);
    }
    out << QStringLiteral("%1  full pinyin: slowest keystroke leaving <= 10,000 rows %2 ms; "
                          "setDatas until prepared %3 ms; prepared set %4 MB, %5 % of the "
                          "initials-only one (%6 MB)\n")
               .arg(count, 10)
               .arg(worstKeystroke, 0, 'f', 2)
               .arg(setDatasMs, 0, 'f', 1)
               .arg(fullPreparedBytes / 1e6, 0, 'f', 1)
               .arg(100.0 * fullPreparedBytes / preparedBytes, 0, 'f', 1)
               .arg(preparedBytes / 1e6, 0, 'f', 1);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption repeatOption("repeat", "Sessions per candidate count (median).", "n", "7");
    QCommandLineOption countsOption("counts", "Candidate counts, comma-separated.", "list",
                                    "1000,10000,100000,300000,1000000");
    QCommandLineOption onlyOption("only", "Run the wizard alone (for a profiler).");
    QCommandLineOption noFullOption("no-full-pinyin", "Leave out the full-pinyin figures.");
    parser.addOption(repeatOption);
    parser.addOption(countsOption);
    parser.addOption(onlyOption);
    parser.addOption(noFullOption);
    parser.process(app);
    const int repeat = qMax(1, parser.value(repeatOption).toInt());
    const bool wizardOnly = parser.isSet(onlyOption);
    // The offscreen platform cannot raise windows or grab the keyboard for the completer's
    // popup, and says so every time.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (!msg.startsWith(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s%s\n", type == QtWarningMsg ? "warning: " : "",
                         qPrintable(msg));
    });

    CCpuTimer counter;
    QTextStream out(stdout);
    out << "One refill (showList + layout + repaint), median of " << repeat
        << " sessions, ms. Each step starts from the list the previous step left.\n"
           "QLW peer: the best QListWidget refill; bare: clear() + addItems() of finished "
           "rows, no matching. cpu: processor time of the same steps, ms, which a loaded "
           "machine inflates less than the wall clock.\n\n";
    out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8  %9  %10  %11  %12  %13  %14\n")
               .arg("candidates", 10)
               .arg("typed", -26)
               .arg("rows", 7)
               .arg("wizard", 8)
               .arg("QCompleter", 10)
               .arg("(rows)", 7)
               .arg("QLW peer", 8)
               .arg("bare", 7)
               .arg("wiz/QCompl", 10)
               .arg("wiz/peer", 8)
               .arg("wiz cpu", 8)
               .arg("QC cpu", 8)
               .arg("peer cpu", 8)
               .arg("cpu w/QC", 8);

    for (const QString& countText : parser.value(countsOption).split(QLatin1Char(','))) {
        const int count = countText.toInt();
        const QMap<QString, QString> candidates = makeCandidates(count);
        QElapsedTimer timer;

        // Each list is made, handed the candidates and shows all rows; the heap it then holds
        // is its cost in memory.
        double heap = heapBytes();
        zuvaluation::CSmartKeyboardWidget wizard(nullptr);
        timer.start();
        wizard.setDatas(candidates);
        const double setDatasReturnMs = timer.nsecsElapsed() / 1e6;
        // A large set is prepared on a worker thread; its whole time is the cost of a load.
        zuvaluation::waitForBackgroundWork();
        const double setDatasMs = timer.nsecsElapsed() / 1e6;
        const double preparedBytes = heapBytes() - heap;
        wizard.showList(QPoint(10, 10), QString(), false);
        settle();
        const double wizardBytes = heapBytes() - heap;

        heap = heapBytes();
        QStringList allRows;
        allRows.reserve(count);
        for (auto it = candidates.cbegin(); it != candidates.cend(); ++it)
            allRows << it.key() + QLatin1String("  (") + it.value() + QLatin1Char(')');
        QLineEdit completerHost;
        completerHost.setGeometry(300, 10, 200, 24);
        completerHost.show();
        QStringListModel completerModel(allRows);
        allRows.clear();
        QCompleter completer(&completerModel);
        completer.setFilterMode(Qt::MatchContains);
        completer.setCaseSensitivity(Qt::CaseInsensitive);
        completer.setCompletionMode(QCompleter::PopupCompletion);
        completer.setWidget(&completerHost);
        static_cast<QListView*>(completer.popup())->setUniformItemSizes(true);
        completer.setCompletionPrefix(QString());
        completer.complete();
        settle();
        const double completerBytes = heapBytes() - heap;

        heap = heapBytes();
        CListWidgetPeer peer;
        peer.setGeometry(600, 10, 256, 200);
        timer.restart();
        peer.setDatas(candidates);
        const double peerSetDatasMs = timer.nsecsElapsed() / 1e6;
        peer.show();
        peer.refill(QString());
        settle();
        const double peerBytes = heapBytes() - heap;

        QListWidget bare;
        bare.setUniformItemSizes(true);
        bare.setGeometry(600, 300, 256, 200);
        bare.show();
        CFloorList floor;
        floor.setGeometry(900, 300, 256, 200);
        floor.show();
        std::vector<double> floorMs;

        const QString pinyin = initialsOf(
            candidates.value(QStringLiteral("F%1").arg(count / 2, 6, 10, QLatin1Char('0'))));
        std::vector<Step> steps = {
            {"", "\"\" (all rows)"},
            {"F", "\"F\" (first key after all)"},
            {"F0", ""},
            {"F00", ""},
            {"F001", ""},
            {"F0012", ""},
            {"F0012X", "\"F0012X\" (none)"},
            {pinyin, quoted(pinyin) + " (pinyin)"},
        };

        // The rows each step leaves, for the bare fill, and a check that the peer agrees.
        std::vector<QStringList> rowsOf;
        for (Step& step : steps) {
            wizard.showList(QPoint(10, 10), step.typed, false);
            peer.refill(step.typed);
            QStringList rows;
            if (wizard.count() > 1 || wizard.item(0)->data(Qt::UserRole).isValid()) {
                rows.reserve(wizard.count());
                for (int i = 0; i < wizard.count(); ++i)
                    rows << wizard.item(i)->text();
            }
            if (peer.count() != wizard.count() || peer.currentRow() != wizard.currentRow())
                std::fprintf(stderr, "the peer disagrees on \"%s\": %d rows, current %d\n",
                             qPrintable(step.typed), peer.count(), peer.currentRow());
            step.rows = rows.size();
            rowsOf.push_back(rows);
        }

        // Each list runs whole sessions of its own, so that what one leaves in memory does not
        // weigh on the next step of another.
        for (int r = 0; r < repeat; ++r) {
            for (Step& step : steps) {
                timer.restart();
                counter.start();
                wizard.showList(QPoint(10, 10), step.typed, false);
                settle();
                step.wizardCpu.push_back(counter.stop());
                step.wizard.push_back(timer.nsecsElapsed() / 1e6);
            }
            // The floor right after the wizard, in the heap the wizard's session left. It starts
            // empty, as the wizard's all-rows step starts from the few rows of the session's last
            // step.
            floor.clear();
            settle();
            timer.restart();
            floor.fill(rowsOf.front());
            settle();
            floorMs.push_back(timer.nsecsElapsed() / 1e6);
            floor.clear();
            settle();
            if (wizardOnly)
                continue;

            // QCompleter keeps the matches of every text it was asked for; each session starts
            // with an empty cache, as the wizard starts from nothing but the previous list.
            completer.setCaseSensitivity(Qt::CaseSensitive);
            completer.setCaseSensitivity(Qt::CaseInsensitive);
            for (Step& step : steps) {
                timer.restart();
                counter.start();
                completer.setCompletionPrefix(step.typed);
                completer.complete();
                settle();
                step.completerCpu.push_back(counter.stop());
                step.completer.push_back(timer.nsecsElapsed() / 1e6);
                step.completerRows = completer.completionCount();
            }

            for (Step& step : steps) {
                timer.restart();
                counter.start();
                peer.refill(step.typed);
                settle();
                step.peerCpu.push_back(counter.stop());
                step.peer.push_back(timer.nsecsElapsed() / 1e6);
            }

            for (size_t k = 0; k < steps.size(); ++k) {
                timer.restart();
                bare.clear();
                bare.addItems(rowsOf[k]);
                settle();
                steps[k].bare.push_back(timer.nsecsElapsed() / 1e6);
            }
        }

        for (const Step& step : steps) {
            const double w = median(step.wizard);
            const double c = median(step.completer);
            const double p = median(step.peer);
            const double wc = median(step.wizardCpu);
            const double cc = median(step.completerCpu);
            out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8  %9  %10  %11  %12  %13  %14\n")
                       .arg(count, 10)
                       .arg(step.label.isEmpty() ? quoted(step.typed) : step.label, -26)
                       .arg(step.rows, 7)
                       .arg(w, 8, 'f', 2)
                       .arg(c, 10, 'f', 2)
                       .arg(step.completerRows, 7)
                       .arg(p, 8, 'f', 2)
                       .arg(median(step.bare), 7, 'f', 2)
                       .arg(w / c, 10, 'f', 2)
                       .arg(w / p, 8, 'f', 2)
                       .arg(wc, 8, 'f', 2)
                       .arg(cc, 8, 'f', 2)
                       .arg(median(step.peerCpu), 8, 'f', 2)
                       .arg(wc / cc, 8, 'f', 2);
        }
        if (!floorMs.empty())
            out << QStringLiteral("%1  floor: %2 type-0 rows with text and Qt::UserRole (one "
                                  "arena, a grid of the row size) %3 ms; the wizard's all rows "
                                  "%4 ms = %5 x the floor\n")
                       .arg(count, 10)
                       .arg(steps.front().rows)
                       .arg(median(floorMs), 0, 'f', 2)
                       .arg(median(steps.front().wizard), 0, 'f', 2)
                       .arg(median(steps.front().wizard) / median(floorMs), 0, 'f', 2);
        out << QStringLiteral("%1  setDatas: wizard %2 ms until prepared (%3 ms on the GUI "
                              "thread), QLW peer %4 ms\n")
                   .arg(count, 10)
                   .arg(setDatasMs, 0, 'f', 1)
                   .arg(setDatasReturnMs, 0, 'f', 1)
                   .arg(peerSetDatasMs, 0, 'f', 1);
        out << QStringLiteral("%1  heap with all rows shown: wizard %2 MB, QLW peer %3 MB "
                              "(wiz/peer %4), QCompleter %5 MB\n\n")
                   .arg(count, 10)
                   .arg(wizardBytes / 1e6, 0, 'f', 1)
                   .arg(peerBytes / 1e6, 0, 'f', 1)
                   .arg(wizardBytes / peerBytes, 0, 'f', 2)
                   .arg(completerBytes / 1e6, 0, 'f', 1);
        if (!parser.isSet(noFullOption)) {
            measureFullPinyin(count, candidates, repeat, preparedBytes, out);
            out << '\n';
        }
        out.flush();
    }
    return 0;
}
