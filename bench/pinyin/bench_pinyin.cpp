// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Prints the cost of the pinyin-initials test over the keyboard wizard's worst case: 300,000
// candidates (codes like F000123, Chinese names of 4-8 characters), beside a case-insensitive
// QString::contains on the same texts, the substring test the refill runs next to it.
//
// Usage: bench_pinyin [candidates]   (build with optimisation, e.g. -DCMAKE_BUILD_TYPE=Release)

#include <zuvaluation/platform/pinyin/WQPinyin.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>
#include <QVector>

#include <cstdio>

namespace {

// Characters common in the names of institutions, funds and accounts; several have more than
// one reading (行, 长, 重, 会, 厦, 调, 乐), as real names do.
const char16_t kNameCharacters[] =
    u"中国工商农业建设交通招平安保险证券基金信托投资有限公司股份集团控股科技发展实业贸易"
    u"银行长江重庆会计厦门上海北京深圳广州天津南华东西新城市商务金融财富管理资产债权"
    u"汇丰民生光大兴业浦发华夏中信广发恒生富国易方达嘉实博时鹏融通景顺宝盈泰康人寿"
    u"财产再调整乐享稳健增利收益成长价值精选混合指数货币短期中长期理财计划专户一二三"
    u"四五六七八九十〇年月日号第期类级优先劣后分红定开放封闭式灵活配置";

struct CCandidate
{
    QString code;
    QString name;
};

QVector<CCandidate> makeCandidates(int count)
{
    QRandomGenerator random(42);
    const int poolSize = int(sizeof(kNameCharacters) / sizeof(char16_t)) - 1;
    QVector<CCandidate> candidates;
    candidates.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString name;
        for (int n = 4 + random.bounded(5); n > 0; --n)
            name += QChar(kNameCharacters[random.bounded(poolSize)]);
        candidates.append({QStringLiteral("F%1").arg(i, 6, 10, QLatin1Char('0')), name});
    }
    return candidates;
}

volatile int g_sink; // keeps the compiler from dropping the measured calls

template <typename F>
double nsPerCall(int calls, F f)
{
    QElapsedTimer timer;
    timer.start();
    const int hits = f();
    const qint64 ns = timer.nsecsElapsed();
    g_sink = hits;
    return double(ns) / calls;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 300000;
    if (count <= 0) {
        std::fprintf(stderr, "usage: bench_pinyin [candidates]\n");
        return 1;
    }
    const QVector<CCandidate> candidates = makeCandidates(count);
    // What a user types while narrowing: single letters, growing initials, code digits.
    const QStringList typedTexts{QStringLiteral("Y"),      QStringLiteral("YH"),
                                 QStringLiteral("ZGYH"),   QStringLiteral("JJ"),
                                 QStringLiteral("CQ"),     QStringLiteral("F00"),
                                 QStringLiteral("000123"), QStringLiteral("XYZW")};

    std::printf("pinyin table: Unicode %s, %d bytes; sizeof(CPinyinInitials) = %d bytes\n",
                qPrintable(WQ::pinyinTableVersion()), WQ::pinyinTableSize(),
                int(sizeof(WQ::CPinyinInitials)));
    std::printf("%d candidates (code and name each), %lld typed texts\n\n", count,
                static_cast<long long>(typedTexts.size()));

    QElapsedTimer timer;
    timer.start();
    QVector<WQ::CPinyinInitials> codeInitials, nameInitials;
    codeInitials.reserve(count);
    nameInitials.reserve(count);
    for (const CCandidate& c : candidates) {
        codeInitials.append(WQ::CPinyinInitials(c.code));
        nameInitials.append(WQ::CPinyinInitials(c.name));
    }
    std::printf("precompute CPinyinInitials: %.1f ns per text\n\n",
                double(timer.nsecsElapsed()) / (2.0 * count));

    std::printf("%-8s %10s %12s %14s %12s %10s\n", "typed", "matches", "isInByPy", "precomputed",
                "contains", "(ns/call)");
    double sumPlain = 0, sumPre = 0, sumContains = 0;
    for (const QString& typed : typedTexts) {
        const int calls = 2 * count;
        int matches = 0;
        const double plain = nsPerCall(calls, [&] {
            int hits = 0;
            for (const CCandidate& c : candidates)
                hits += WQ::isInByPy(c.code, typed) + WQ::isInByPy(c.name, typed);
            matches = hits;
            return hits;
        });
        const WQ::CPinyinQuery query(typed);
        const double pre = nsPerCall(calls, [&] {
            int hits = 0;
            for (int i = 0; i < count; ++i)
                hits += codeInitials.at(i).matches(query) + nameInitials.at(i).matches(query);
            return hits;
        });
        const double contains = nsPerCall(calls, [&] {
            int hits = 0;
            for (const CCandidate& c : candidates)
                hits += c.code.contains(typed, Qt::CaseInsensitive)
                        + c.name.contains(typed, Qt::CaseInsensitive);
            return hits;
        });
        std::printf("%-8s %10d %12.1f %14.1f %12.1f\n", qPrintable(typed), matches, plain, pre,
                    contains);
        sumPlain += plain;
        sumPre += pre;
        sumContains += contains;
    }
    const double n = typedTexts.size();
    std::printf("%-8s %10s %12.1f %14.1f %12.1f\n\n", "mean", "", sumPlain / n, sumPre / n,
                sumContains / n);
    std::printf("one refill over all candidates (code and name): isInByPy %.1f ms, "
                "precomputed %.1f ms, contains %.1f ms\n",
                sumPlain / n * 2 * count / 1e6, sumPre / n * 2 * count / 1e6,
                sumContains / n * 2 * count / 1e6);
    return 0;
}
