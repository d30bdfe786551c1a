#include <zuvaluation/platform/config/CConfigCenter.h>

#include <QtTest>

#include <boost/make_shared.hpp>

namespace {

se::CConfigCenter* center()
{
    return utils::CSingletonT<se::CConfigCenter>::instance();
}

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
    void cleanup() { center()->setClearMgr(boost::make_shared<se::CClearConfigMgr>()); }
    void loadsRecordsInOrder();
    void refusesWholeAndNamesThePlace_data();
    void refusesWholeAndNamesThePlace();
    void unreadableFileIsRefused();
};

void TestConfigCenter::loadsRecordsInOrder()
{
    QString error;
    QVERIFY2(center()->loadJson(kGood, "good.json", &error), qPrintable(error));
    const auto manager = center()->getClearMgr();
    QVERIFY(manager);
    std::vector<boost::shared_ptr<hhservice::CClearTableConfig>> tables;
    manager->getClearTable(tables);
    QCOMPARE(int(tables.size()), 2);
    QCOMPARE(QString::fromStdString(tables[0]->getDisplayText()), QStringLiteral("T_B"));
    QCOMPARE(tables[1]->getId(), 101);
    std::vector<boost::shared_ptr<hhservice::CClearDesTable>> des;
    manager->getClearDesTableConfig(des);
    QCOMPARE(des.at(0)->getId(), Q_INT64_C(9223372036854775806));
    QCOMPARE(des.at(0)->getParentId(), 12);
    std::vector<boost::shared_ptr<hhservice::CClearConfig>> configs;
    manager->getClearConfig(configs);
    QCOMPARE(QString::fromStdString(configs.at(0)->getName()), QStringLiteral("沪市清算"));
    std::vector<boost::shared_ptr<hhservice::CClearSubConfig>> subs;
    manager->getClearSubConfig(subs);
    QCOMPARE(subs.at(0)->getConfigId(), 1);

    // The getters append; they never clear what the caller had.
    manager->getClearTable(tables);
    QCOMPARE(int(tables.size()), 4);
}

void TestConfigCenter::refusesWholeAndNamesThePlace_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    QTest::newRow("syntax error") << QByteArray(
        "{\n  \"clearTables\": [\n    {\"id\": 1,, }\n  ]\n}")
                                  << QStringLiteral("bad.json: line 3, column");
    QTest::newRow("not an object")
        << QByteArray("[1, 2]") << QStringLiteral("bad.json: the data set must be a JSON object");
    QTest::newRow("unknown section") << QByteArray(R"({"clearTable": []})")
                                     << QStringLiteral("bad.json: unknown section \"clearTable\"");
    QTest::newRow("section not an array")
        << QByteArray(R"({"clearTables": {}})")
        << QStringLiteral("bad.json: clearTables: must be an array");
    QTest::newRow("record not an object")
        << QByteArray(R"({"clearTables": [{"id": 1, "displayText": "a"}, 5]})")
        << QStringLiteral("bad.json: clearTables[1]: must be an object");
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
}

void TestConfigCenter::refusesWholeAndNamesThePlace()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    QString error;
    QVERIFY(center()->loadJson(kGood, "good.json", &error));
    const auto before = center()->getClearMgr();
    QVERIFY(!center()->loadJson(json, "bad.json", &error));
    QVERIFY2(error.startsWith(message), qPrintable(error));
    // Nothing half-loaded: the manager in place is the one of the good data set, untouched.
    QCOMPARE(center()->getClearMgr(), before);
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

QTEST_GUILESS_MAIN(TestConfigCenter)
#include "tst_configcenter.moc"
