// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Turns Unicode's Unihan data into the pinyin initials table of the platform layer
// (src/platform/pinyin/PinyinTable.cpp).
//
// Two sources:
// - Unihan_Readings.txt: every code point with a modern Mandarin reading (kMandarin, kXHC1983,
//   kTGHZ2013, and kHanyuPinlu, the readings of a frequency count of modern texts, which brings
//   the r of erhua words; kHanyuPinyin only on request, its archaic readings match too much)
//   gets the set of first letters of all its readings, plus what the override list adds.
// - Unihan_Variants.txt (optional): the two dictionaries above cover mainly simplified forms,
//   so a traditional character keeps little more than kMandarin's one reading (調 offers D
//   where 调 offers D and T). A character with a kSimplifiedVariant also offers the initials of
//   its simplified form(s), as their own readings give them (one step, not transitive), but
//   only those that one of its own readings has, kHanyuPinyin's included, where it has any
//   there: 万 (wàn, mò) is the simplified form of 萬 (wàn) and of 万 (mò), so 萬 takes W, not M.
//   The same readings give the second table, the toneless syllables for full pinyin.
// The sets are stored once each as 26-bit masks; the code points index them through a
// two-level table of uint16 with shared blocks.
//
// Usage: pinyin_table_gen [options] READINGS
//   READINGS           Unihan_Readings.txt, or the .bz2 Debian ships (read through `bzip2 -dc`)
//   --variants FILE    Unihan_Variants.txt(.bz2): traditional characters take the initials of
//                      their simplified forms
//   --overrides FILE   extra readings (lines "U+XXXX reading..."; # starts a comment)
//   --hanyu-pinyin     also take kHanyuPinyin readings
//   --all-inherited    with --variants, also the initials that no reading of the traditional
//                      character has (kHanyuPinyin's included): for comparison
//   --output FILE      where to write the table (default: standard output)
//   --check FILE       compare the table with FILE; exit 1 and show the first difference
//   --syllables-output FILE, --syllables-check FILE
//                      the same for the second table, the toneless syllables of every reading
//                      (src/platform/pinyin/PinyinSyllables.cpp), from the same fields, overrides
//                      and variant rule
//
// Exit codes: 0 done (and equal under --check), 1 bad data, bad usage or a difference, 77 an
// input file or bzip2 is missing, or under --check the data is of another Unicode version than
// FILE (the regeneration test skips then).

#include "syllable_table.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <map>
#include <set>

namespace {

constexpr int kExitSkip = 77;
// Block size of the second level: 2^7 code points. PinyinTable.h states the same shift and the
// generated file asserts it.
constexpr int kBlockShift = 7;
constexpr int kBlockSize = 1 << kBlockShift;
constexpr quint16 kNoSet = 0xFFFF;

struct CFailure
{
    int exitCode;
    QString message;
};

[[noreturn]] void fail(const QString& message, int exitCode = 1)
{
    throw CFailure{exitCode, message};
}

/// The input as text: decompressed through bzip2 when the name ends in .bz2.
QByteArray readInput(const QString& path)
{
    if (!QFileInfo::exists(path))
        fail(QStringLiteral("%1: no such file").arg(path), kExitSkip);
    if (!path.endsWith(QLatin1String(".bz2"))) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
        return file.readAll();
    }
    QProcess bzip2;
    bzip2.start(QStringLiteral("bzip2"), {QStringLiteral("-dc"), path});
    if (!bzip2.waitForStarted())
        fail(QStringLiteral("bzip2 cannot be started: %1").arg(bzip2.errorString()), kExitSkip);
    bzip2.closeWriteChannel();
    QByteArray data;
    while (bzip2.waitForReadyRead(-1))
        data += bzip2.readAllStandardOutput();
    bzip2.waitForFinished(-1);
    data += bzip2.readAllStandardOutput();
    if (bzip2.exitStatus() != QProcess::NormalExit || bzip2.exitCode() != 0)
        fail(QStringLiteral("bzip2 -dc %1 failed: %2")
                 .arg(path, QString::fromLocal8Bit(bzip2.readAllStandardError()).trimmed()));
    return data;
}

/// The bit of the first letter of a pinyin reading ("zhǎng" -> Z, "ǎi" -> A, "ḿ" -> M).
quint32 initialBit(const QString& reading, const QString& where)
{
    const QString decomposed = reading.normalized(QString::NormalizationForm_D);
    const QChar first = decomposed.isEmpty() ? QChar() : decomposed.at(0).toLower();
    if (first < QLatin1Char('a') || first > QLatin1Char('z'))
        fail(QStringLiteral("%1: reading \"%2\" does not start with a Latin letter")
                 .arg(where, reading));
    return 1u << (first.unicode() - 'a');
}

uint parseCodePoint(const QString& text, const QString& where)
{
    bool ok = false;
    const uint cp = text.startsWith(QLatin1String("U+")) ? text.mid(2).toUInt(&ok, 16) : 0;
    if (!ok || cp > 0x10FFFF)
        fail(QStringLiteral("%1: bad code point \"%2\"").arg(where, text));
    return cp;
}

struct CReadings
{
    std::map<uint, quint32> masks;               // code point -> initials
    std::map<uint, std::set<QString>> syllables; // code point -> toneless syllables
    int simplifiedTaken = 0;          // traditional characters that gained from a simplified form
    int simplifiedSyllablesTaken = 0; // the same for the syllables
    int unattestedLeft = 0;           // characters that were refused an inherited initial
    // Initials of every reading of a code point that kHanyuPinyin lists, with its own fields:
    // what a traditional character may take from its simplified form.
    std::map<uint, quint32> attested;
    QString version;   // "15.0.0"
    QString date;      // the Date: header line
    QString copyright; // the © line
};

/// Adds the initials of a Unihan field value: space-separated entries, each optionally prefixed
/// by dictionary locations ("0442.080:háng"), kHanyuPinyin listing several readings after one
/// colon separated by commas, kHanyuPinlu following each reading with its count ("r(3254)").
/// Also adds the readings' toneless syllables to `syllables`.
quint32 valueMask(const QString& value, const QString& where, std::set<QString>& syllables)
{
    quint32 mask = 0;
    const QStringList entries = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        const QString readings =
            entry.mid(entry.lastIndexOf(QLatin1Char(':')) + 1).section(QLatin1Char('('), 0, 0);
        for (const QString& reading : readings.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            mask |= initialBit(reading, where);
            const QStringList typed = typedSyllables(reading);
            if (typed.isEmpty())
                fail(QStringLiteral("%1: reading \"%2\" is not pinyin").arg(where, reading));
            syllables.insert(typed.begin(), typed.end());
        }
    }
    if (mask == 0)
        fail(QStringLiteral("%1: no reading in \"%2\"").arg(where, value));
    return mask;
}

/// The header of a Unihan file: its version, date and copyright lines.
struct CHeader
{
    QString version;
    QString date;
    QString copyright;
};

/// Calls `f(codePoint, field, value, where)` for each data line of a Unihan file and returns
/// its header.
template <typename F>
CHeader forEachUnihanLine(const QByteArray& data, const QString& name, F f)
{
    CHeader header;
    const QString text = QString::fromUtf8(data);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        const QString where = QStringLiteral("%1:%2").arg(name).arg(i + 1);
        if (line.startsWith(QLatin1Char('#'))) {
            const QString comment = line.mid(1).trimmed();
            if (comment.startsWith(QLatin1String("Unicode version:")))
                header.version = comment.mid(16).trimmed();
            else if (comment.startsWith(QLatin1String("Date:")))
                header.date = comment.mid(5).trimmed();
            else if (comment.startsWith(QChar(0x00A9)) && header.copyright.isEmpty())
                header.copyright = comment;
            continue;
        }
        if (line.isEmpty())
            continue;
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() != 3)
            fail(QStringLiteral("%1: expected three tab-separated fields").arg(where));
        f(parseCodePoint(parts.at(0), where), parts.at(1), parts.at(2), where);
    }
    if (header.version.isEmpty())
        fail(QStringLiteral("%1: no \"Unicode version:\" header line").arg(name));
    return header;
}

void readUnihan(const QByteArray& data, const QString& name, const QStringList& fields,
                CReadings& out)
{
    const CHeader header = forEachUnihanLine(
        data, name, [&](uint cp, const QString& field, const QString& value, const QString& where) {
            if (fields.contains(field))
                out.masks[cp] |= valueMask(value, where, out.syllables[cp]);
            if (field == QLatin1String("kHanyuPinyin")) {
                std::set<QString> ignored;
                out.attested[cp] |= valueMask(value, where, ignored);
            }
        });
    // A character without kHanyuPinyin has nothing to refuse an inherited initial by.
    for (auto& entry : out.attested) {
        const auto found = out.masks.find(entry.first);
        if (found != out.masks.end())
            entry.second |= found->second;
    }
    out.version = header.version;
    out.date = header.date;
    out.copyright = header.copyright;
    if (out.masks.empty())
        fail(QStringLiteral("%1: no readings found").arg(name));
}

/// Gives each character with a kSimplifiedVariant the initials of its simplified form(s), as
/// their own readings (and overrides) give them, so the result does not depend on file order.
/// A simplified form may stand for several traditional characters (么 for 麼 and 幺, 万 for 萬
/// and 万): an initial that none of a traditional character's readings has, kHanyuPinyin's
/// included, belongs to another one and is left out, with its syllables; so is nothing where
/// `allInherited`.
void addSimplifiedInitials(const QByteArray& data, const QString& name, CReadings& out,
                           bool allInherited)
{
    std::map<uint, quint32> added;
    std::map<uint, std::set<QString>> addedSyllables;
    const CHeader header = forEachUnihanLine(
        data, name, [&](uint cp, const QString& field, const QString& value, const QString& where) {
            if (field != QLatin1String("kSimplifiedVariant"))
                return;
            const QStringList targets = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString& target : targets) {
                const auto found =
                    out.masks.find(parseCodePoint(target.section(QLatin1Char('<'), 0, 0), where));
                if (found != out.masks.end()) {
                    added[cp] |= found->second;
                    const std::set<QString>& from = out.syllables[found->first];
                    addedSyllables[cp].insert(from.begin(), from.end());
                }
            }
        });
    if (header.version != out.version)
        fail(QStringLiteral("%1 is of Unicode %2, the readings of %3")
                 .arg(name, header.version, out.version));
    const auto allowedFor = [&](uint cp) {
        const auto found = out.attested.find(cp);
        return allInherited || found == out.attested.end() ? ~0u : found->second;
    };
    for (const auto& entry : added) {
        quint32& mask = out.masks[entry.first];
        const quint32 taken = entry.second & allowedFor(entry.first);
        if ((mask | entry.second) != (mask | taken))
            ++out.unattestedLeft;
        if ((mask | taken) != mask)
            ++out.simplifiedTaken;
        mask |= taken;
    }
    for (const auto& entry : addedSyllables) {
        std::set<QString>& own = out.syllables[entry.first];
        const quint32 allowed = allowedFor(entry.first);
        const size_t before = own.size();
        for (const QString& syllable : entry.second)
            if (allowed & (1u << (syllable.at(0).unicode() - 'a')))
                own.insert(syllable);
        if (own.size() != before)
            ++out.simplifiedSyllablesTaken;
    }
}

/// Adds the readings of the override list; returns how many code points it names.
int readOverrides(const QString& path, CReadings& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    const QString name = QFileInfo(path).fileName();
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    int count = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).section(QLatin1Char('#'), 0, 0).simplified();
        if (line.isEmpty())
            continue;
        const QString where = QStringLiteral("%1:%2").arg(name).arg(i + 1);
        const QString cpText = line.section(QLatin1Char(' '), 0, 0);
        const QString readings = line.section(QLatin1Char(' '), 1);
        if (readings.isEmpty())
            fail(QStringLiteral("%1: expected a code point and its readings").arg(where));
        const uint cp = parseCodePoint(cpText, where);
        out.masks[cp] |= valueMask(readings, where, out.syllables[cp]);
        ++count;
    }
    return count;
}

struct CTable
{
    QVector<quint32> sets;   // distinct masks; the first 26 are the single letters A..Z
    QVector<quint16> index;  // code point >> kBlockShift -> block number
    QVector<quint16> blocks; // block number * kBlockSize + low bits -> set or kNoSet
};

CTable buildTable(const std::map<uint, quint32>& masks)
{
    CTable table;
    // Single letters first, so that a letter that stands for itself shares its set number.
    for (int letter = 0; letter < 26; ++letter)
        table.sets << (1u << letter);
    std::set<quint32> distinct;
    for (const auto& entry : masks)
        if (std::bitset<32>(entry.second).count() > 1)
            distinct.insert(entry.second);
    QVector<quint32> others(distinct.begin(), distinct.end());
    std::sort(others.begin(), others.end(), [](quint32 a, quint32 b) {
        const auto ca = std::bitset<32>(a).count(), cb = std::bitset<32>(b).count();
        return ca != cb ? ca < cb : a < b;
    });
    table.sets << others;
    if (table.sets.size() >= kNoSet)
        fail(QStringLiteral("too many distinct initial sets: %1").arg(table.sets.size()));
    QMap<quint32, quint16> setNumber;
    for (int i = 0; i < table.sets.size(); ++i)
        setNumber.insert(table.sets.at(i), static_cast<quint16>(i));

    const uint last = masks.rbegin()->first;
    const uint blockCount = (last >> kBlockShift) + 1;
    QMap<QVector<quint16>, quint16> blockNumber; // identical blocks are stored once
    for (uint hi = 0; hi < blockCount; ++hi) {
        QVector<quint16> block(kBlockSize, kNoSet);
        for (auto it = masks.lower_bound(hi << kBlockShift);
             it != masks.end() && (it->first >> kBlockShift) == hi; ++it)
            block[static_cast<int>(it->first & (kBlockSize - 1))] = setNumber.value(it->second);
        auto found = blockNumber.constFind(block);
        if (found == blockNumber.constEnd()) {
            const auto number = static_cast<quint16>(blockNumber.size());
            found = blockNumber.insert(block, number);
            table.blocks << block;
        }
        table.index << found.value();
    }
    return table;
}

template <typename T>
void writeArray(QTextStream& out, const char* type, const char* name, const QVector<T>& values,
                bool hex)
{
    out << "const " << type << ' ' << name << '[' << values.size() << "] = {";
    for (int i = 0; i < values.size(); ++i) {
        out << (i % (hex ? 8 : 16) == 0 ? "\n    " : " ");
        if (hex)
            out << "0x" << QString::number(values.at(i), 16).rightJustified(7, QLatin1Char('0'));
        else
            out << values.at(i);
        out << ',';
    }
    out << "\n};\n\n";
}

QByteArray render(const CReadings& readings, const CTable& table, const QStringList& fields,
                  bool withVariants, bool withOverrides)
{
    // Written to a QString and encoded once: a QTextStream on a string uses no codec, which
    // Qt 5 and Qt 6 set differently.
    QString text;
    QTextStream out(&text, QIODevice::WriteOnly);
    const int size = table.sets.size() * 4 + table.index.size() * 2 + table.blocks.size() * 2;
    // REUSE-IgnoreStart: the tags of the generated file, not of this one.
    out << "// SPDX-FileCopyrightText: "
        << (readings.copyright.isEmpty() ? QStringLiteral("Unicode, Inc.") : readings.copyright)
        << "\n// SPDX-License-Identifier: Unicode-DFS-2016\n\n"
        // REUSE-IgnoreEnd
        << "// Pinyin initials of the characters with a Mandarin reading in Unicode's Unihan data.\n"
        << "// Generated by tools/pinyin/pinyin_table_gen; do not edit. Regenerate with the build\n"
        << "// target zuv_pinyin_table_update.\n//\n"
        << "// Source: Unihan_Readings.txt, Unicode version " << readings.version;
    if (!readings.date.isEmpty())
        out << " (" << readings.date << ')';
    out << ",\n// fields " << fields.join(QLatin1String(", "));
    if (withOverrides)
        out << ", with tools/pinyin/overrides.txt";
    out << ".\n";
    if (withVariants)
        out << "// Unihan_Variants.txt, field kSimplifiedVariant: a traditional character also offers\n"
            << "// the initials of its simplified form(s) (" << readings.simplifiedTaken
            << " characters gain from it),\n// but none that no reading of its own in these fields or "
               "kHanyuPinyin has\n// ("
            << readings.unattestedLeft << " characters are refused one).\n";
    if (!readings.copyright.isEmpty())
        out << "// Unihan data " << readings.copyright << "\n";
    out << "// The data is used under the Unicode data files licence, LICENSES/Unicode-DFS-2016.txt;\n"
        << "// this file holds data derived from it (only the first letters of the readings).\n//\n"
        << "// " << readings.masks.size() << " code points, " << table.sets.size()
        << " initial sets, " << table.blocks.size() / kBlockSize << " distinct blocks of "
        << kBlockSize << ", " << size << " bytes.\n\n"
        << "// clang-format off\n"
        << "#include \"pinyin/PinyinTable.h\"\n\n"
        << "namespace WQ {\nnamespace pinyintable {\n\n"
        << "static_assert(kBlockShift == " << kBlockShift
        << ", \"the table was generated for another block size\");\n\n"
        << "const char kUnicodeVersion[] = \"" << readings.version << "\";\n"
        << "const int kCodePointCount = " << readings.masks.size() << ";\n"
        << "const quint16 kSetCount = " << table.sets.size() << ";\n"
        << "const quint32 kIndexSize = " << table.index.size() << ";\n"
        << "const int kTableBytes = " << size << ";\n\n"
        << "// Initial sets: bit 0 is A, bit 25 is Z.\n";
    writeArray(out, "quint32", "kSets", table.sets, true);
    out << "// Code point >> kBlockShift -> block.\n";
    writeArray(out, "quint16", "kIndex", table.index, false);
    out << "// Block * kBlockSize + (code point & kBlockMask) -> set, or kNoSet.\n";
    writeArray(out, "quint16", "kBlocks", table.blocks, false);
    out << "} // namespace pinyintable\n} // namespace WQ\n// clang-format on\n";
    out.flush();
    return text.toUtf8();
}

/// The Unicode version a generated table was made from (its kUnicodeVersion), empty if none.
QString tableVersion(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    const QByteArray key("const char kUnicodeVersion[] = \"");
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.startsWith(key)) {
            const QByteArray rest = line.mid(key.size());
            return QString::fromLatin1(rest.left(rest.indexOf('"')));
        }
    }
    return {};
}

/// Compares line by line so that a failing check names the first difference.
bool sameAs(const QByteArray& generated, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    const QByteArray committed = file.readAll();
    if (committed == generated)
        return true;
    const QList<QByteArray> a = committed.split('\n'), b = generated.split('\n');
    int line = 0;
    while (line < a.size() && line < b.size() && a.at(line) == b.at(line))
        ++line;
    std::fprintf(stderr,
                 "%s differs from the regenerated table at line %d:\n  committed:   %s\n"
                 "  regenerated: %s\n",
                 qPrintable(path), line + 1,
                 line < a.size() ? a.at(line).constData() : "<end of file>",
                 line < b.size() ? b.at(line).constData() : "<end of file>");
    return false;
}

void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        fail(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the pinyin initials table from Unihan_Readings.txt(.bz2)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("readings"),
                                 QStringLiteral("Unihan_Readings.txt or Unihan_Readings.txt.bz2"));
    const QCommandLineOption overridesOption(QStringLiteral("overrides"),
                                             QStringLiteral("Extra readings."),
                                             QStringLiteral("file"));
    const QCommandLineOption variantsOption(
        QStringLiteral("variants"),
        QStringLiteral("Unihan_Variants.txt(.bz2): traditional characters also offer the "
                       "initials of their simplified forms."),
        QStringLiteral("file"));
    const QCommandLineOption hanyuOption(QStringLiteral("hanyu-pinyin"),
                                         QStringLiteral("Also take kHanyuPinyin readings."));
    const QCommandLineOption outputOption(QStringLiteral("output"),
                                          QStringLiteral("Output file (default: stdout)."),
                                          QStringLiteral("file"));
    const QCommandLineOption checkOption(QStringLiteral("check"),
                                         QStringLiteral("Fail when the table differs from file."),
                                         QStringLiteral("file"));
    const QCommandLineOption allInheritedOption(
        QStringLiteral("all-inherited"),
        QStringLiteral("With --variants, every initial of the simplified form, also those no "
                       "reading of the traditional character has (for comparison)."));
    const QCommandLineOption syllablesOutputOption(
        QStringLiteral("syllables-output"), QStringLiteral("Output file of the syllable table."),
        QStringLiteral("file"));
    const QCommandLineOption syllablesCheckOption(
        QStringLiteral("syllables-check"),
        QStringLiteral("Fail when the syllable table differs from file."), QStringLiteral("file"));
    parser.addOptions({variantsOption, overridesOption, hanyuOption, outputOption, checkOption,
                       allInheritedOption, syllablesOutputOption, syllablesCheckOption});
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.helpText()));
        return 1;
    }

    try {
        const QString input = parser.positionalArguments().constFirst();
        const bool hanyuPinyin = parser.isSet(hanyuOption);
        QStringList fields{QStringLiteral("kMandarin"), QStringLiteral("kXHC1983"),
                           QStringLiteral("kTGHZ2013"), QStringLiteral("kHanyuPinlu")};
        if (hanyuPinyin)
            fields << QStringLiteral("kHanyuPinyin");

        CReadings readings;
        readUnihan(readInput(input), QFileInfo(input).fileName(), fields, readings);
        // Another Unicode version adds and revises readings: the table cannot come out equal,
        // which says nothing about the generator (an older system's unicode-data, Debian 11's 13.0).
        if (parser.isSet(checkOption)) {
            const QString committed = tableVersion(parser.value(checkOption));
            if (committed != readings.version)
                fail(QStringLiteral(
                         "%1 is of Unicode %2, the table %3 of Unicode %4: no comparison")
                         .arg(input, readings.version, parser.value(checkOption),
                              committed.isEmpty() ? QStringLiteral("(unknown)") : committed),
                     kExitSkip);
        }
        const bool withOverrides = parser.isSet(overridesOption);
        if (withOverrides)
            readOverrides(parser.value(overridesOption), readings);
        // After the overrides, so that a simplified form's override reaches its traditional ones.
        const bool withVariants = parser.isSet(variantsOption);
        if (withVariants) {
            const QString variants = parser.value(variantsOption);
            addSimplifiedInitials(readInput(variants), QFileInfo(variants).fileName(), readings,
                                  parser.isSet(allInheritedOption));
        }
        const QByteArray text =
            render(readings, buildTable(readings.masks), fields, withVariants, withOverrides);

        if (parser.isSet(outputOption))
            writeFile(parser.value(outputOption), text);
        else if (!parser.isSet(checkOption)) {
            std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
        }
        bool same = !parser.isSet(checkOption) || sameAs(text, parser.value(checkOption));

        CSyllableSource source;
        source.version = readings.version;
        source.date = readings.date;
        source.copyright = readings.copyright;
        source.fields = fields;
        source.withVariants = withVariants;
        source.withOverrides = withOverrides;
        source.simplifiedTaken = readings.simplifiedSyllablesTaken;
        const QByteArray syllables = renderSyllableTable(readings.syllables, source);
        if (parser.isSet(syllablesOutputOption))
            writeFile(parser.value(syllablesOutputOption), syllables);
        if (parser.isSet(syllablesCheckOption))
            same = sameAs(syllables, parser.value(syllablesCheckOption)) && same;
        if (!same)
            return 1;
    } catch (const CFailure& failure) {
        std::fprintf(stderr, "pinyin_table_gen: %s%s\n", qPrintable(failure.message),
                     failure.exitCode == kExitSkip ? " (skipped)" : "");
        return failure.exitCode;
    }
    return 0;
}
