// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The clearing records that the gallery's table shows: a sample day and a large generated set,
// made in chunks so that a window can show progress between them.

#include <zuvaluation/platform/table/IBaseHpfTableModel.h>

#include <QStringList>
#include <QVector>

#include <functional>
#include <vector>

/// The figures of generated record `row`: quantity in shares, price and amount in cents.
struct ClearingAmounts
{
    int quantity;
    qint64 priceCents;
    qint64 amountCents;
};

/// The figures of record `row` (0-based); plausible for every row from 0 to INT_MAX.
ClearingAmounts clearingAmounts(int row);
/// Cents as a decimal amount with two places ("1234.05", "-0.50").
QString centsText(qint64 cents);
/// The column titles of the records, the check column first.
QStringList clearingRecordColumns();
/// The column types that go with clearingRecordColumns().
QVector<int> clearingRecordColumnTypes();
/// Record `row` of a clearing day; notes appear on a few records only.
WQ::IBaseHpfTableDataPtr clearingRecord(int row);

/// Appends records `0 .. count - 1` to `out` in chunks of `chunk` rows, calling `progress` with
/// the rows done after each chunk; stops early, returning false, when `progress` does.
bool generateClearingRecords(int count, int chunk, const std::function<bool(int done)>& progress,
                             std::vector<WQ::IBaseHpfTableDataPtr>& out);
