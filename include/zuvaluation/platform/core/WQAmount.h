// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

/// \file
/// The amount in capital Chinese numerals (财务大写) that vouchers and cheques carry.

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <QString>
#include <QtGlobal>

namespace WQ {

/// The amount `fen` (hundredths of a 元) in capital Chinese numerals (财务大写), as vouchers
/// and cheques write it, e.g. 123456 → 壹仟贰佰叁拾肆元伍角陆分.
///
/// The rules, which Chinese banks apply when they fill in a voucher:
///
/// | rule | example |
/// |---|---|
/// | digits 零壹贰叁肆伍陆柒捌玖, places 拾佰仟 within a group of four | 1,234.00 → 壹仟贰佰叁拾肆元整 |
/// | a 1 before 拾 is written (壹拾, never 拾 alone) | 10.00 → 壹拾元整 |
/// | groups of four: 万 (10^4), 亿 (10^8); above 亿 the part before it is read as a number of its own, so 10^12 is 万亿 and 10^16 亿亿 | 1,000,000,000,000.00 → 壹万亿元整 |
/// | a group of four zeros gets no 万 | 100,000,000.00 → 壹亿元整 |
/// | the whole-元 part ends in 元; 角 and 分 follow | 1.23 → 壹元贰角叁分 |
/// | 整 after 元 when there are neither 角 nor 分; none after 角 or 分 | 5.00 → 伍元整, 5.50 → 伍元伍角 |
/// | zeros inside the 元 part: one 零 per run of zeros, also across 万 and 亿 | 1,005.00 → 壹仟零伍元整, 100,000,001.00 → 壹亿零壹元整 |
/// | zeros at the end of the 元 part: no 零 (元 closes them), also before 角 | 1,000,000,000,000.50 → 壹万亿元伍角, 1,680.32 → 壹仟陆佰捌拾元叁角贰分 |
/// | 角 zero and 分 not: 零 after 元 (once for the whole run of zeros) | 10,000.01 → 壹万元零壹分, 1.05 → 壹元零伍分 |
/// | no 元 part: 角 and 分 alone | 0.05 → 伍分, 0.50 → 伍角 |
/// | zero | 0 → 零元整 |
/// | negative: 负 in front | -1.00 → 负壹元整 |
///
/// The banks allow 正 for 整 and a 零 where this function writes none before a 角 or after a
/// whole group of zeros; it writes the one form above, always. Every qint64 has its form, the
/// smallest (-92,233,720,368,547,758.08) too.
ZUVALUATION_PLATFORM_EXPORT QString toChineseCapitalAmount(qint64 fen);

} // namespace WQ
