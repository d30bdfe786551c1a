#include "table/IBaseHpfTableData.h"

namespace WQ {

IBaseHpfTableData::~IBaseHpfTableData() = default;

namespace {
void appendValue(QString& block, quint32 value)
{
    block.append(QChar(ushort(value & 0xFFFF)));
    block.append(QChar(ushort(value >> 16)));
}
} // namespace

CHpfTextTableData::CHpfTextTableData(const QString& key, const QStringList& texts)
{
    int total = key.size();
    for (const QString& text : texts)
        total += text.size();
    m_block.reserve(2 * (texts.size() + 2) + total);
    appendValue(m_block, quint32(texts.size()));
    quint32 end = quint32(key.size());
    appendValue(m_block, end);
    for (const QString& text : texts) {
        end += quint32(text.size());
        appendValue(m_block, end);
    }
    m_block.append(key);
    for (const QString& text : texts)
        m_block.append(text);
    m_block.squeeze();
}

CHpfTextTableData::~CHpfTextTableData() = default;

quint32 CHpfTextTableData::headerValue(int index) const
{
    const QChar* d = m_block.constData() + 2 * index;
    return quint32(d[0].unicode()) | (quint32(d[1].unicode()) << 16);
}

int CHpfTextTableData::textCount() const
{
    return int(headerValue(0));
}

// Part 0 is the key, part i + 1 the text of column i.
QString CHpfTextTableData::part(int index) const
{
    const int textStart = 2 * (textCount() + 2);
    const int begin = index == 0 ? 0 : int(headerValue(index));
    const int end = int(headerValue(index + 1));
    return m_block.mid(textStart + begin, end - begin);
}

QString CHpfTextTableData::keyText() const
{
    return part(0);
}

QString CHpfTextTableData::columnText(int column) const
{
    if (column < 0 || column >= textCount())
        return QString();
    return part(column + 1);
}

} // namespace WQ
