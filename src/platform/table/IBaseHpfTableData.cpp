// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/table/IBaseHpfTableData.h>

#include <algorithm>

namespace WQ {

IBaseHpfTableData::~IBaseHpfTableData() = default;

QStringView IBaseHpfTableData::columnView(int column, QString& scratch) const
{
    // The view points into `scratch`, so it holds until the caller changes or destroys that
    // string.
    scratch = columnText(column);
    return scratch;
}

QStringView IBaseHpfTableData::keyView(QString& scratch) const
{
    scratch = keyText();
    return scratch;
}

namespace {
QChar* putValue(QChar* out, quint32 value)
{
    // Splits the value over two 16-bit units, low half first: 70000 is stored as 4464 and 1.
    out[0] = QChar(ushort(value & 0xFFFF));
    out[1] = QChar(ushort(value >> 16));
    return out + 2;
}

QChar* putText(QChar* out, const QString& text)
{
    std::copy(text.constBegin(), text.constEnd(), out);
    return out + text.size();
}
} // namespace

CHpfTextTableData::CHpfTextTableData(const QString& key, const QStringList& texts)
{
    // One exact allocation: a million records are built with no reallocation.
    int total = key.size();
    for (const QString& text : texts)
        total += text.size();
    // Each header value takes two units: the text count, the key's end and one end per text. Key
    // "AB" with "x" and "yz" needs 8 + 5 units, with header values 2, 2, 3, 5. The block starts
    // uninitialized, so the writes below must fill it exactly.
    m_block = QString(2 * (texts.size() + 2) + total, Qt::Uninitialized);
    QChar* out = putValue(m_block.data(), quint32(texts.size()));
    quint32 end = quint32(key.size());
    out = putValue(out, end);
    for (const QString& text : texts) {
        end += quint32(text.size());
        out = putValue(out, end);
    }
    out = putText(out, key);
    for (const QString& text : texts)
        out = putText(out, text);
}

CHpfTextTableData::~CHpfTextTableData() = default;

// Part 0 is the key, part i + 1 the text of column i.
QStringView CHpfTextTableData::part(int index) const
{
    const int textStart = 2 * (textCount() + 2);
    // Header value 0 is the count, not an offset, so the key's start is fixed at 0. In the example
    // above, part 2 spans 3 to 5, "yz".
    const int begin = index == 0 ? 0 : int(headerValue(index));
    const int end = int(headerValue(index + 1));
    return QStringView(m_block.constData() + textStart + begin, end - begin);
}

QString CHpfTextTableData::keyText() const
{
    return part(0).toString();
}

QString CHpfTextTableData::columnText(int column) const
{
    if (column < 0 || column >= textCount())
        return QString();
    return part(column + 1).toString();
}

QStringView CHpfTextTableData::columnView(int column, QString&) const
{
    if (column < 0 || column >= textCount())
        return QStringView();
    // Leaves the scratch string untouched; the view lasts as long as m_block is alive and
    // unchanged.
    return part(column + 1);
}

QStringView CHpfTextTableData::keyView(QString&) const
{
    return part(0);
}

} // namespace WQ
