// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The maps of a load are built whole from keys in order. They must be the maps that inserting
// the keys one by one gives, and stay sound trees for the inserts and removals that come later.

#include "dataitem/OrderedMapFill.h"

#include <QMap>
#include <QString>
#include <QTest>

#include <utility>
#include <vector>

namespace {

QString keyOf(int i)
{
    return QStringLiteral("T%1_ZQDM").arg(i, 6, 10, QLatin1Char('0'));
}

struct Source
{
    std::vector<QString> keys;
    std::vector<QString> values;
};

Source makeSource(int count)
{
    Source source;
    for (int i = 0; i < count; ++i) {
        source.keys.push_back(keyOf(2 * i));
        source.values.push_back(QStringLiteral("name %1").arg(i));
    }
    return source;
}

QMap<QString, QString> fill(Source source, bool descending)
{
    QMap<QString, QString> map;
    const int count = static_cast<int>(source.keys.size());
    int next = descending ? count - 1 : 0;
    zuvaluation::fillInOrder(
        map, source.keys.size(),
        [&] {
            const int i = descending ? next-- : next++;
            return std::pair<QString&, QString&>(source.keys[i], source.values[i]);
        },
        descending);
    return map;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
/// The black nodes on every path from `node` down, or -1 where the tree is not a sound
/// red-black tree, its parent links or its order broken.
int blackHeight(const QMapNodeBase* node, const QMapNodeBase* parent)
{
    if (!node)
        return 1;
    if (node->parent() != parent)
        return -1;
    const bool red = node->color() == QMapNodeBase::Red;
    if (red
        && ((node->left && node->left->color() == QMapNodeBase::Red)
            || (node->right && node->right->color() == QMapNodeBase::Red)))
        return -1;
    const int left = blackHeight(node->left, node);
    const int right = blackHeight(node->right, node);
    if (left < 0 || left != right)
        return -1;
    return left + (red ? 0 : 1);
}

/// Whether the map's tree is sound: a black root, equal black heights, no red node with a red
/// child, parent links, the size and the first node as the map keeps them.
bool soundTree(QMap<QString, QString>& map)
{
    QMapData<QString, QString>* const data = zuvaluation::detail::mapData(map);
    const QMapNodeBase* root = data->header.left;
    if (!root)
        return data->size == 0 && data->mostLeftNode == &data->header;
    if (root->color() != QMapNodeBase::Black || blackHeight(root, &data->header) < 0)
        return false;
    const QMapNodeBase* first = root;
    while (first->left)
        first = first->left;
    int size = 0;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        ++size;
    return data->mostLeftNode == first && size == data->size;
}
#else
bool soundTree(QMap<QString, QString>&)
{
    return true; // Qt 6's map is a std::map filled through its own interface
}
#endif

} // namespace

class tst_OrderedMapFill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void givesTheInsertedMap_data();
    void givesTheInsertedMap();
    void staysSoundUnderChanges_data();
    void staysSoundUnderChanges();
};

void tst_OrderedMapFill::givesTheInsertedMap_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("descending");
    // Complete trees (2^k - 1 nodes), one node more and one less, and sizes in between.
    for (const int count : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 100, 1023, 1024, 4097}) {
        QTest::addRow("%d ascending", count) << count << false;
        QTest::addRow("%d descending", count) << count << true;
    }
}

void tst_OrderedMapFill::givesTheInsertedMap()
{
    QFETCH(int, count);
    QFETCH(bool, descending);
    const Source source = makeSource(count);
    QMap<QString, QString> expected;
    for (int i = 0; i < count; ++i)
        expected.insert(source.keys[i], source.values[i]);

    QMap<QString, QString> map = fill(source, descending);
    QCOMPARE(map.size(), count);
    QCOMPARE(map, expected);
    QVERIFY(std::equal(map.keyBegin(), map.keyEnd(), expected.keyBegin()));
    QVERIFY(soundTree(map));
    for (int i = 0; i < count; ++i) {
        QCOMPARE(map.value(source.keys[i]), source.values[i]);
        // Between two keys there is none.
        QCOMPARE(map.lowerBound(keyOf(2 * i + 1)), map.upperBound(source.keys[i]));
    }
    if (count > 0) {
        QCOMPARE(map.firstKey(), source.keys.front());
        QCOMPARE(map.lastKey(), source.keys.back());
    }
}

void tst_OrderedMapFill::staysSoundUnderChanges_data()
{
    QTest::addColumn<int>("count");
    for (const int count : {1, 2, 6, 7, 8, 100, 1000})
        QTest::addRow("%d", count) << count;
}

void tst_OrderedMapFill::staysSoundUnderChanges()
{
    QFETCH(int, count);
    const Source source = makeSource(count);
    QMap<QString, QString> map = fill(source, false);
    QMap<QString, QString> expected;
    for (int i = 0; i < count; ++i)
        expected.insert(source.keys[i], source.values[i]);

    // New keys between the old ones and at both ends, then every third old key removed: the
    // map's own rebalancing works on the tree it was given.
    for (int i = -1; i <= count; i += 2) {
        const QString key = i < 0 ? QStringLiteral("A") : keyOf(2 * i + 1);
        map.insert(key, key);
        expected.insert(key, key);
        QVERIFY(soundTree(map));
    }
    for (int i = 0; i < count; i += 3) {
        QCOMPARE(map.remove(source.keys[i]), 1);
        expected.remove(source.keys[i]);
        QVERIFY(soundTree(map));
    }
    QCOMPARE(map, expected);
    // A copy is the same map, and the original stays as it is once the copy changes.
    QMap<QString, QString> copy = map;
    copy.insert(QStringLiteral("Z"), QString());
    QCOMPARE(map, expected);
    QCOMPARE(copy.size(), expected.size() + 1);
    map.clear();
    QVERIFY(map.isEmpty());
}

QTEST_APPLESS_MAIN(tst_OrderedMapFill)
#include "tst_orderedmapfill.moc"
