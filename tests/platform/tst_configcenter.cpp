// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/config/CConfigCenter.h>

#include <QtTest>

#include <boost/make_shared.hpp>

#include <limits>

namespace {

// Loads small JSON data sets into the one configuration center of the process and checks what its
// manager then returns, or the message with which a load is refused. Because the center is shared,
// a load in one test would be seen by the next, so an empty manager is put in place after each.
// Refusals are tested on top of a good data set, which must stay as it was. Other tests cover
// values that must survive unchanged, such as 64-bit identifiers and characters beyond the BMP.
se::CConfigCenter* center()
{
    return utils::CSingletonT<se::CConfigCenter>::instance();
}

// Holds all five sections. T_B stands before T_A so that sorting by text would show, and the
// desTables id is a string because a JSON number of that size would not keep its last digits. Two
// tests count on exactly two clearTables records.
const char* const kGood = R"({
  "clearConfigs": [{"id": 1, "code": "QS001", "name": "沪市清算"}],
  "clearSubConfigs": [{"id": 11, "configId": 1, "code": "S1", "name": "子配置"}],
  "clearTables": [{"id": 100, "displayText": "T_B"}, {"id": 101, "displayText": "T_A"}],
  "clearTableFields": [{"id": 1000, "tableId": 100, "displayText": "F_ZQDM"}],
  "desTables": [{"id": "9223372036854775806", "parentId": 12, "displayText": "D_1"}]
})";

} // namespace

class TestConfigCenter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function, and after each row of one with data, also when
    // it failed.
    void cleanup() { center()->setClearMgr(boost::make_shared<se::CClearConfigMgr>()); }
    void loadsRecordsInOrder();
    void refusesWholeAndNamesThePlace_data();
    void refusesWholeAndNamesThePlace();
    void unreadableFileIsRefused();
    void equalKeysInDifferentObjectsAreKept();
    void dataSetOf2GiBIsRefusedAsTooLarge();
    void identifiersAndTextsAreKeptExactly_data();
    void identifiersAndTextsAreKeptExactly();
};

void TestConfigCenter::loadsRecordsInOrder()
{
    QString error;
    // The second argument is the name that error messages begin with; no file of that name is
    // read.
    QVERIFY2(center()->loadJson(kGood, "good.json", &error), qPrintable(error));
    const auto manager = center()->getClearMgr();
    QVERIFY(manager);
    std::vector<boost::shared_ptr<hhservice::CClearTableConfig>> tables;
    manager->getClearTable(tables);
    QCOMPARE(int(tables.size()), 2);
    // Records come back in the order of the file, not sorted by text.
    QCOMPARE(QString::fromStdString(tables[0]->getDisplayText()), QStringLiteral("T_B"));
    QCOMPARE(tables[1]->getId(), 101);
    std::vector<boost::shared_ptr<hhservice::CClearDesTable>> des;
    manager->getClearDesTableConfig(des);
    // Exact to the last digit: by way of a double this value would become 9223372036854775808.
    QCOMPARE(des.at(0)->getId(), Q_INT64_C(9223372036854775806));
    // Given as a plain number in the same record whose id is a string; both forms are accepted
    // side by side.
    QCOMPARE(des.at(0)->getParentId(), 12);
    std::vector<boost::shared_ptr<hhservice::CClearConfig>> configs;
    manager->getClearConfig(configs);
    QCOMPARE(QString::fromStdString(configs.at(0)->getName()), QStringLiteral("沪市清算"));
    std::vector<boost::shared_ptr<hhservice::CClearSubConfig>> subs;
    manager->getClearSubConfig(subs);
    QCOMPARE(subs.at(0)->getConfigId(), 1);

    // The getters append; they never clear what the caller had.
    manager->getClearTable(tables);
    // Two from the first call and two from the second. A caller that reuses a vector has to clear
    // it first.
    QCOMPARE(int(tables.size()), 4);
}

// The message column holds only the beginning of the expected error. For syntax errors it stops at
// "column", which leaves the exact position open.
void TestConfigCenter::refusesWholeAndNamesThePlace_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    QTest::newRow("syntax error") << QByteArray(
        "{\n  \"clearTables\": [\n    {\"id\": 1,, }\n  ]\n}")
                                  << QStringLiteral("bad.json: line 3, column");
    QTest::newRow("not an object")
        << QByteArray("[1, 2]") << QStringLiteral("bad.json: the data set must be a JSON object");
    // A misspelt section name is an error; if it were ignored, its records would be missing
    // without notice.
    QTest::newRow("unknown section") << QByteArray(R"({"clearTable": []})")
                                     << QStringLiteral("bad.json: unknown section \"clearTable\"");
    QTest::newRow("section not an array")
        << QByteArray(R"({"clearTables": {}})")
        << QStringLiteral("bad.json: clearTables: must be an array");
    // Records are counted from 0, so the second one is [1].
    QTest::newRow("record not an object")
        << QByteArray(R"({"clearTables": [{"id": 1, "displayText": "a"}, 5]})")
        << QStringLiteral("bad.json: clearTables[1]: must be an object");
    // The first section is complete and correct, and so is the first field record, yet the load
    // has to fail as a whole.
    QTest::newRow("missing field, later record")
        << QByteArray(R"({"clearTables": [{"id": 1, "displayText": "a"}],
                          "clearTableFields": [{"id": 2, "tableId": 1, "displayText": "f"}, {"id": 3, "displayText": "g"}]})")
        << QStringLiteral("bad.json: clearTableFields[1]: missing field \"tableId\"");
    QTest::newRow("text of the wrong type")
        << QByteArray(R"({"clearConfigs": [{"id": 1, "code": 7, "name": "n"}]})")
        << QStringLiteral("bad.json: clearConfigs[0]: field \"code\" is not a string");
    QTest::newRow("fractional id")
        << QByteArray(R"({"desTables": [{"id": 1.5, "parentId": 1, "displayText": "d"}]})")
        << QStringLiteral("bad.json: desTables[0]: field \"id\" is not an integer");
    QTest::newRow("id string not a number")
        << QByteArray(
               R"({"clearSubConfigs": [{"id": "x1", "configId": 1, "code": "c", "name": "n"}]})")
        << QStringLiteral("bad.json: clearSubConfigs[0]: field \"id\" is not a 64-bit integer");
    // 2^53 + 1 reads as 9007199254740992 once it is a double, so the record would silently get
    // another identifier.
    QTest::newRow("number id 2^53 + 1, which a double cannot hold")
        << QByteArray(R"({"clearTables": [{"id": 9007199254740993, "displayText": "t"}]})")
        << QStringLiteral("bad.json: clearTables[0]: field \"id\" is not an integer (large "
                          "identifiers are written as decimal strings)");
    // This number itself fits a double, but after parsing it cannot be told from 2^53 + 1, so the
    // limit for numbers is 2^53 - 1.
    QTest::newRow("number id 2^53, which 2^53 + 1 also reads as")
        << QByteArray(R"({"clearTables": [{"id": 9007199254740992, "displayText": "t"}]})")
        << QStringLiteral("bad.json: clearTables[0]: field \"id\" is not an integer");
    QTest::newRow("negative number id -2^53")
        << QByteArray(
               R"({"clearTableFields": [{"id": 1, "tableId": -9007199254740992, "displayText": "f"}]})")
        << QStringLiteral("bad.json: clearTableFields[0]: field \"tableId\" is not an integer");
    // A whole number, but refused by the same limit on size; writing it with an exponent makes no
    // difference.
    QTest::newRow("number id in exponent form beyond 2^53")
        << QByteArray(R"({"clearTables": [{"id": 1e17, "displayText": "t"}]})")
        << QStringLiteral("bad.json: clearTables[0]: field \"id\" is not an integer");
    // A string id is an optional minus and ASCII digits, nothing else. This row and the next ones
    // try what lenient number parsers often let through: blanks, a plus sign, an empty string, a
    // value one past the 64-bit range, full-width digits.
    QTest::newRow("string id with blanks")
        << QByteArray(R"({"clearTables": [{"id": " 7 ", "displayText": "t"}]})")
        << QStringLiteral("bad.json: clearTables[0]: field \"id\" is not a 64-bit integer");
    QTest::newRow("string id with a plus sign")
        << QByteArray(R"({"desTables": [{"id": 1, "parentId": " +12 ", "displayText": "d"}]})")
        << QStringLiteral("bad.json: desTables[0]: field \"parentId\" is not a 64-bit integer");
    QTest::newRow("string id +12 without blanks")
        << QByteArray(R"({"clearTables": [{"id": "+12", "displayText": "t"}]})")
        << QStringLiteral("bad.json: clearTables[0]: field \"id\" is not a 64-bit integer");
    QTest::newRow("string id with a trailing blank")
        << QByteArray(R"({"clearTables": [{"id": "12 ", "displayText": "t"}]})")
        << QStringLiteral("bad.json: clearTables[0]: field \"id\" is not a 64-bit integer");
    QTest::newRow("empty string id")
        << QByteArray(R"({"clearTables": [{"id": "", "displayText": "t"}]})")
        << QStringLiteral("bad.json: clearTables[0]: field \"id\" is not a 64-bit integer");
    QTest::newRow("string id beyond 64 bits")
        << QByteArray(R"({"clearTables": [{"id": "9223372036854775808", "displayText": "t"}]})")
        << QStringLiteral("bad.json: clearTables[0]: field \"id\" is not a 64-bit integer");
    QTest::newRow("string id with full-width digits")
        << QByteArray(R"({"clearTables": [{"id": "１２", "displayText": "t"}]})")
        << QStringLiteral("bad.json: clearTables[0]: field \"id\" is not a 64-bit integer");
    // In the raw string the escape reaches the JSON parser as written. Characters of the value are
    // counted from 1: A is 1, the surrogate 2.
    QTest::newRow("lone high surrogate inside a name")
        << QByteArray(R"({"clearConfigs": [{"id": 1, "code": "c", "name": "A\ud800B"}]})")
        << QStringLiteral(
               "bad.json: clearConfigs[0]: field \"name\" holds a lone surrogate \\ud800 at "
               "character 2");
    QTest::newRow("lone low surrogate in a later record")
        << QByteArray(R"({"clearTables": [{"id": 1, "displayText": "a"},
                                          {"id": 2, "displayText": "\udc01"}]})")
        << QStringLiteral("bad.json: clearTables[1]: field \"displayText\" holds a lone "
                          "surrogate \\udc01 at character 1");
    QTest::newRow("high surrogate at the end")
        << QByteArray(
               R"({"clearSubConfigs": [{"id": 1, "configId": 1, "code": "x\ud83d", "name": "n"}]})")
        << QStringLiteral("bad.json: clearSubConfigs[0]: field \"code\" holds a lone surrogate "
                          "\\ud83d at character 2");
    // The three bytes are U+D800 encoded directly, which is not valid UTF-8. The message therefore
    // gives a line and column, not a record and field as for the escaped surrogates.
    QTest::newRow("surrogate written out as UTF-8 bytes")
        << QByteArray("{\"clearTables\": [{\"id\": 1, \"displayText\": \"A\xed\xa0\x80\"}]}")
        << QStringLiteral("bad.json: line 1, column");
    // Both halves are there, but the low one comes first, so it is already alone at character 1.
    QTest::newRow("pair in the wrong order")
        << QByteArray(R"({"desTables": [{"id": 1, "parentId": 1, "displayText": "\ude00\ud83d"}]})")
        << QStringLiteral("bad.json: desTables[0]: field \"displayText\" holds a lone "
                          "surrogate \\ude00 at character 1");
    // Column 2 is the opening quote of the second key, after the one blank that begins the line.
    QTest::newRow("a section twice: the first array would vanish")
        << QByteArray("{\"clearTables\": [{\"id\": 1, \"displayText\": \"a\"}],\n"
                      " \"clearTables\": [{\"id\": 2, \"displayText\": \"b\"}]}")
        << QStringLiteral("bad.json: line 2, column 2: the key \"clearTables\" is given twice");
    // The blanks inside the raw string count: 26 of them, then 30 characters up to the second
    // "displayText", whose quote is thus at column 57. Indenting that line differently changes the
    // expected message.
    QTest::newRow("a field twice in one record")
        << QByteArray(R"({"clearTables": [{"id": 1, "displayText": "a"},
                          {"id": 2, "displayText": "b", "displayText": "c"}]})")
        << QStringLiteral("bad.json: clearTables[1], line 2, column 57: the key \"displayText\" "
                          "is given twice");
    QTest::newRow("the same key, escaped differently")
        << QByteArray(
               R"({"clearTables": [{"id": 1, "displayText": "a", "display\u0054ext": "b"}]})")
        << QStringLiteral("bad.json: clearTables[0], line 1, column 48: the key \"displayText\" "
                          "is given twice");
}

void TestConfigCenter::refusesWholeAndNamesThePlace()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    QString error;
    // A good data set goes in first, so there is something a refused load could damage.
    QVERIFY(center()->loadJson(kGood, "good.json", &error));
    // Keeps the manager itself, to be compared with the one in place after the refusal.
    const auto before = center()->getClearMgr();
    QVERIFY(!center()->loadJson(json, "bad.json", &error));
    QVERIFY2(error.startsWith(message), qPrintable(error));
    // Nothing half-loaded: the manager in place is the one of the good data set, untouched.
    QCOMPARE(center()->getClearMgr(), before);
    // The same pointer would not show records added to that manager in place, so they are counted
    // as well; several rows have a valid clearTables record ahead of the fault.
    std::vector<boost::shared_ptr<hhservice::CClearTableConfig>> tables;
    before->getClearTable(tables);
    QCOMPARE(int(tables.size()), 2);
}

void TestConfigCenter::unreadableFileIsRefused()
{
    QString error;
    QVERIFY(!center()->loadFile("/nonexistent/data.json", &error));
    QVERIFY2(error.startsWith("/nonexistent/data.json: cannot be read"), qPrintable(error));
}

void TestConfigCenter::equalKeysInDifferentObjectsAreKept()
{
    // Keys repeat across records and nested values; only one object's own keys must differ.
    QString error;
    // The second displayText reads a\"id": 3 once unescaped. A search for repeated keys that loses
    // track of the backslashes would take the id inside it for a second key of the record. The
    // last record has a section name as a value, which is no key either.
    QVERIFY2(center()->loadJson(R"({"clearTables": [{"id": 1, "displayText": "a"},
                                                    {"id": 2, "displayText": "a\\\"id\": 3"}],
                                    "clearTableFields": [{"id": 1, "tableId": 1,
                                                          "displayText": "clearTables"}]})",
                                "good.json", &error),
             qPrintable(error));
    std::vector<boost::shared_ptr<hhservice::CClearTableConfig>> tables;
    center()->getClearMgr()->getClearTable(tables);
    QCOMPARE(int(tables.size()), 2);
    // Also shows that the text arrives with its backslash and quotes intact.
    QCOMPARE(tables[1]->getDisplayText(), std::string("a\\\"id\": 3"));
}

// Loads a file of 2^31 bytes, one more than a signed 32-bit integer can hold. On a file system
// that refuses such a file the test is skipped, not failed.
void TestConfigCenter::dataSetOf2GiBIsRefusedAsTooLarge()
{
    // Removes the directory and the file in it at the end of the test, on the early returns of
    // QVERIFY and QSKIP too.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("huge.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A sparse file: the refusal must come before anything is read.
    if (!file.resize(qint64(1) << 31))
        QSKIP("the file system cannot hold a 2 GiB sparse file");
    file.close();
    QString error;
    QVERIFY(!center()->loadFile(file.fileName(), &error));
    // The message has to give the true size, which also shows that it was not cut down to 32 bits
    // on the way.
    QVERIFY2(error.startsWith(file.fileName() + ": too large: 2147483648 bytes"),
             qPrintable(error));
}

// The id and text columns hold raw JSON, quotes included, because whether an id is quoted is part
// of what is tested.
void TestConfigCenter::identifiersAndTextsAreKeptExactly_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<qint64>("expectedId");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expectedText");

    // The largest id accepted as a number; one more is refused in the rows of
    // refusesWholeAndNamesThePlace.
    QTest::newRow("largest exact number id, 2^53 - 1")
        << QByteArray("9007199254740991") << Q_INT64_C(9007199254740991) << QByteArray("\"t\"")
        << QStringLiteral("t");
    QTest::newRow("smallest exact number id")
        << QByteArray("-9007199254740991") << Q_INT64_C(-9007199254740991) << QByteArray("\"t\"")
        << QStringLiteral("t");
    // The value refused above as a number is kept exactly as a string.
    QTest::newRow("2^53 + 1 as a string")
        << QByteArray("\"9007199254740993\"") << Q_INT64_C(9007199254740993) << QByteArray("\"t\"")
        << QStringLiteral("t");
    QTest::newRow("negative string id")
        << QByteArray("\"-12\"") << Q_INT64_C(-12) << QByteArray("\"t\"") << QStringLiteral("t");
    // The lower end of the 64-bit range, whose magnitude is one larger than that of the upper end.
    QTest::newRow("smallest 64-bit string id")
        << QByteArray("\"-9223372036854775808\"") << std::numeric_limits<qint64>::min()
        << QByteArray("\"t\"") << QStringLiteral("t");
    // The doubled backslashes leave the escapes for the JSON parser, which has to join the two
    // halves into one character.
    QTest::newRow("surrogate pair by escapes")
        << QByteArray("7") << Q_INT64_C(7) << QByteArray("\"A\\ud83d\\ude00B\"")
        << QString::fromUtf8("A😀B");
    QTest::newRow("character beyond the BMP written out")
        << QByteArray("7") << Q_INT64_C(7) << QByteArray("\"𠀀表\"") << QString::fromUtf8("𠀀表");
}

void TestConfigCenter::identifiersAndTextsAreKeptExactly()
{
    QFETCH(QByteArray, id);
    QFETCH(qint64, expectedId);
    QFETCH(QByteArray, text);
    QFETCH(QString, expectedText);

    // Both values are pasted in unchanged, so a row must supply complete JSON values.
    const QByteArray json =
        "{\"clearTables\": [{\"id\": " + id + ", \"displayText\": " + text + "}]}";
    QString error;
    QVERIFY2(center()->loadJson(json, "exact.json", &error), qPrintable(error));
    std::vector<boost::shared_ptr<hhservice::CClearTableConfig>> tables;
    center()->getClearMgr()->getClearTable(tables);
    QCOMPARE(int(tables.size()), 1);
    // QCOMPARE needs the same type on both sides, hence the cast to the type of the column.
    QCOMPARE(qint64(tables[0]->getId()), expectedId);
    QCOMPARE(QString::fromStdString(tables[0]->getDisplayText()), expectedText);
}

QTEST_GUILESS_MAIN(TestConfigCenter)
#include "tst_configcenter.moc"
