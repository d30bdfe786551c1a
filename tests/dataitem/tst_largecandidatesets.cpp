// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Large candidate sets are prepared on a worker thread: whatever asks first waits for them, so
// the list answers exactly as it does for a set prepared at once.

#include "WizardTestSupport.h"

#include "BackgroundWork.h"
#include "CSmartKeyboardWidget.h"

#include <QRandomGenerator>
#include <QTest>

#include <iterator>
#include <memory>

using zuvaluation::CSmartKeyboardWidget;

namespace {

/// `count` candidates: codes with a shared prefix, names of characters with several readings,
/// some names empty and some equal to the code.
QMap<QString, QString> manyCandidates(int count, quint32 seed)
{
    static const QString kCharacters = QStringLiteral("银行长江重庆厦门会计股份中国平安证券基金");
    QRandomGenerator random(seed);
    QMap<QString, QString> map;
    while (map.size() < count) {
        const QString code = QStringLiteral("F%1").arg(random.bounded(1000000), 6, 10, QChar('0'));
        QString name;
        const int kind = int(random.bounded(10));
        if (kind == 0)
            name = code;
        else if (kind > 1)
            for (int i = 0, n = 2 + int(random.bounded(5)); i < n; ++i)
                name += kCharacters.at(int(random.bounded(kCharacters.size())));
        map.insert(code, name);
    }
    return map;
}

bool plainContains(const QMap<QString, QString>& map, const QString& text)
{
    if (text.isEmpty())
        return false;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (it.key().contains(text) || it.value().contains(text))
            return true;
    return false;
}

} // namespace

class LargeCandidateSetsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_filter.reset(new RaiseWarningFilter); }
    void cleanupTestCase() { m_filter.reset(); }
    void answersAsThePlainSteps();
    void listGoesWhilePreparing();

private:
    std::unique_ptr<RaiseWarningFilter> m_filter;
};

void LargeCandidateSetsTest::answersAsThePlainSteps()
{
    const QMap<QString, QString> replaced = manyCandidates(30000, 1);
    const QMap<QString, QString> candidates = manyCandidates(25000, 2);
    const QString someCode = std::next(candidates.cbegin(), 12345).key();
    const QString someName = std::next(candidates.cbegin(), 23456).value();

    CSmartKeyboardWidget list(nullptr);
    // A set replaced before its preparation has ended must not be the one that answers.
    list.setDatas(replaced);
    list.setDatas(candidates);
    // Checks right after a load answer from the map, later ones from the prepared set.
    for (int round = 0; round < 2; ++round) {
        for (const QString& text : {someCode, someName, someCode.left(4), QString("F9999999"),
                                    QString("银行"), QString("f0"), QString()})
            QCOMPARE(list.containsText(text), plainContains(candidates, text));
        zuvaluation::waitForBackgroundWork();
    }
    for (const QString& typed : {QString(), someCode, someCode.left(5).toLower(), QString("YH"),
                                 QString("zq"), QString("nothing")}) {
        list.showList(QPoint(0, 0), typed, false);
        QCOMPARE(shownRows(list), plainRefill(candidates, typed, false));
    }
}

void LargeCandidateSetsTest::listGoesWhilePreparing()
{
    // The preparation holds its own copy of the candidates, not the list.
    auto list = std::make_unique<CSmartKeyboardWidget>(nullptr);
    list->setDatas(manyCandidates(40000, 3));
    list.reset();
    zuvaluation::waitForBackgroundWork();

    // A list showing a large set's rows keeps that set until its rows go, even after a load.
    CSmartKeyboardWidget shown(nullptr);
    const QMap<QString, QString> first = manyCandidates(20000, 4);
    shown.setDatas(first);
    shown.showList(QPoint(0, 0), QString(), true);
    shown.setDatas(manyCandidates(20000, 5));
    zuvaluation::waitForBackgroundWork();
    QCOMPARE(shown.count(), first.size());
    QCOMPARE(shown.item(first.size() - 1)->data(Qt::UserRole).toString(), first.lastKey());
}

QTEST_MAIN(LargeCandidateSetsTest)

#include "tst_largecandidatesets.moc"
