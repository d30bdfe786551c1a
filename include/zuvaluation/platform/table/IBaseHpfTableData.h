// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <boost/shared_ptr.hpp>

#include <QString>
#include <QStringList>
#include <QStringView>

namespace WQ {

/// One record (row) of a high-performance table model. The host derives its own records; the
/// table asks them only for their key and for the text of a column.
class ZUVALUATION_PLATFORM_EXPORT IBaseHpfTableData
{
public:
    virtual ~IBaseHpfTableData();

    /// The record's key: the name under which the check column keeps its check box. Records
    /// with the same key share one check box.
    virtual QString keyText() const = 0;
    /// The record's text in a model column; empty for a column it does not have.
    virtual QString columnText(int column) const = 0;

    /// The same text as columnText, read without copying it where the record keeps it: a view
    /// into the record itself, or into `scratch`, into which the text is put otherwise. The
    /// view lasts while the record and `scratch` do and neither changes. Loops over many cells
    /// read through here, so that no cell costs an allocation.
    virtual QStringView columnView(int column, QString& scratch) const;
    /// The same text as keyText, read as columnView reads a column.
    virtual QStringView keyView(QString& scratch) const;
};

/// A shared record pointer, as models hand records around.
using IBaseHpfTableDataPtr = boost::shared_ptr<IBaseHpfTableData>;

/// A read-only record of texts kept in one block of memory (key and every cell), so that a
/// table of a million rows costs one allocation per row for its texts.
class ZUVALUATION_PLATFORM_EXPORT CHpfTextTableData : public IBaseHpfTableData
{
public:
    /// `texts` are the cells of columns 0, 1, 2 …
    CHpfTextTableData(const QString& key, const QStringList& texts);
    ~CHpfTextTableData() override;

    QString keyText() const override;
    QString columnText(int column) const override;
    /// A view into the record's block; `scratch` is not touched.
    QStringView columnView(int column, QString& scratch) const override;
    /// A view into the record's block; `scratch` is not touched.
    QStringView keyView(QString& scratch) const override;
    /// How many column texts the record holds.
    int textCount() const { return int(headerValue(0)); }

private:
    quint32 headerValue(int index) const
    {
        const QChar* d = m_block.constData() + 2 * index;
        return quint32(d[0].unicode()) | (quint32(d[1].unicode()) << 16);
    }
    QStringView part(int index) const;

    // Two QChars per 32-bit value: the count n, then the end offsets of the key and of the
    // n texts, then the texts themselves.
    QString m_block;
};

} // namespace WQ
