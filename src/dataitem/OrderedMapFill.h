// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// An empty QMap filled from keys that come in order, without a search or a rebalance per key.

#pragma once

#include <QMap>
#include <QtGlobal>

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace zuvaluation {

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)

namespace detail {

/// The unshared data of `map`. Qt 5's QMap is its data pointer alone (a layout that Qt's binary
/// compatibility keeps for all of 5.x, as its inline code depends on it), and a standard-layout
/// object shares its address with its first member.
template <class Key, class T>
QMapData<Key, T>* mapData(QMap<Key, T>& map)
{
    static_assert(std::is_standard_layout<QMap<Key, T>>::value
                      && sizeof(QMap<Key, T>) == sizeof(QMapData<Key, T>*),
                  "QMap<Key, T> is expected to hold its data pointer only");
    map.detach();
    return *reinterpret_cast<QMapData<Key, T>**>(&map);
}

/// Builds a balanced red-black tree of `count` nodes, making them in key order as Next gives
/// them, so that the nodes lie in memory in the order a walk through the map reads them. The
/// split is even at every node, so every leaf is at one of two depths; the nodes of the deeper
/// one, if it is not full, are red and all others black, which gives every path from the root
/// the same number of black nodes and no red node a red child.
template <class Key, class T, class Next>
class CInOrderTree
{
public:
    using Node = QMapNode<Key, T>;
    static_assert(std::is_nothrow_move_constructible<Key>::value
                      && std::is_nothrow_move_constructible<T>::value,
                  "a node once made is complete");

    CInOrderTree(QMapData<Key, T>* data, Next& next, bool descending)
        : m_data(data)
        , m_next(next)
        , m_descending(descending)
    {
    }

    /// The root of a tree of `count` nodes (null for none); its parent is left unset.
    Node* build(size_t count)
    {
        // A complete tree (count + 1 a power of two) has no deeper, partly filled level.
        m_redDepth = 0;
        if ((count & (count + 1)) != 0)
            for (size_t rest = count; rest != 0; rest >>= 1)
                ++m_redDepth;
        return subtree(count, 1);
    }

private:
    Node* subtree(size_t count, int depth)
    {
        if (count == 0)
            return nullptr;
        // Keys that come in descending order fill the right side first.
        const size_t firstCount = (count - 1) / 2;
        Node* const first = subtree(firstCount, depth + 1);
        Node* node = nullptr;
        Node* second = nullptr;
        try {
            const auto entry = m_next();
            node = static_cast<Node*>(
                m_data->QMapDataBase::createNode(sizeof(Node), Q_ALIGNOF(Node), nullptr, false));
            // Taken over, not copied: a copy would touch every key's and value's shared data.
            new (&node->key) Key(std::move(entry.first));
            new (&node->value) T(std::move(entry.second));
            second = subtree(count - 1 - firstCount, depth + 1);
        } catch (...) {
            // Only the heap can fail here: what was made goes back, and the map stays empty.
            release(first);
            release(node);
            throw;
        }
        link(node, m_descending ? second : first, m_descending ? first : second);
        node->setColor(depth == m_redDepth ? QMapNodeBase::Red : QMapNodeBase::Black);
        return node;
    }

    static void link(Node* node, Node* left, Node* right)
    {
        node->left = left;
        node->right = right;
        if (left)
            left->setParent(node);
        if (right)
            right->setParent(node);
    }

    void release(Node* node)
    {
        if (!node)
            return;
        // The children were linked when the node was complete; a node without them has none.
        // A node whose allocation failed is not there; one that was made has its key and value.
        node->destroySubTree();
        m_data->freeTree(node, Q_ALIGNOF(Node));
    }

    QMapData<Key, T>* m_data;
    Next& m_next;
    bool m_descending;
    int m_redDepth = 0;
};

} // namespace detail

#endif

/// Fills the empty `map` with `count` entries: each call of `next()` gives the next one as a
/// pair of references to a key and a value, the keys strictly ascending (or strictly descending
/// if `descending`). The map is the one that inserting them one by one would give, made in one
/// pass with no key compared. Key and value are moved into the map where it can take them so.
template <class Key, class T, class Next>
void fillInOrder(QMap<Key, T>& map, size_t count, Next next, bool descending)
{
    Q_ASSERT(map.isEmpty());
    if (count == 0)
        return;
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QMapData<Key, T>* const data = detail::mapData(map);
    QMapNode<Key, T>* root = nullptr;
    try {
        root = detail::CInOrderTree<Key, T, Next>(data, next, descending).build(count);
    } catch (...) {
        data->size = 0; // every node made was freed
        throw;
    }
    data->header.left = root;
    root->setParent(&data->header);
    data->recalcMostLeftNode();
#else
    // Qt 6's map takes a node at either end without a search (and copies).
    for (size_t i = 0; i < count; ++i) {
        const auto entry = next();
        map.insert(descending ? map.cbegin() : map.cend(), entry.first, entry.second);
    }
#endif
}

} // namespace zuvaluation
