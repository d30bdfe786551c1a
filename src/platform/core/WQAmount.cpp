// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/core/WQAmount.h>

#include <array>

namespace WQ {

namespace {

const QString kDigits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
const QString kPlaces = QStringLiteral(" 拾佰仟"); // the first place has no name

} // namespace

QString toChineseCapitalAmount(qint64 fen)
{
    if (fen == 0)
        return QStringLiteral("零元整");
    // The magnitude as unsigned: negating the smallest qint64 would overflow.
    const quint64 magnitude = fen < 0 ? quint64(0) - quint64(fen) : quint64(fen);
    const quint64 yuan = magnitude / 100;
    const int jiao = int(magnitude / 10 % 10);
    const int cents = int(magnitude % 10);

    // The 元 digits, lowest first; a quint64 has at most 20.
    std::array<int, 20> digits{};
    int count = 0;
    for (quint64 rest = yuan; rest > 0; rest /= 10)
        digits[size_t(count++)] = int(rest % 10);

    QString result;
    if (fen < 0)
        result += QStringLiteral("负");
    bool zeroPending = false; // a run of zeros after a written digit, not yet written
    for (int place = count - 1; place >= 0; --place) {
        const int digit = digits[size_t(place)];
        if (digit == 0) {
            zeroPending = true;
        } else {
            if (zeroPending)
                result += kDigits.at(0);
            zeroPending = false;
            result += kDigits.at(digit);
            if (place % 4 != 0)
                result += kPlaces.at(place % 4);
        }
        if (place == 0 || place % 4 != 0)
            continue;
        // The end of a group of four: 万 for a group that holds a digit; 亿 once anything at or
        // above it does, since the part before 亿 is read as a number of its own (壹万亿).
        if (place % 8 == 4) {
            bool any = false;
            for (int i = place; i < place + 4 && i < count; ++i)
                any = any || digits[size_t(i)] != 0;
            if (any)
                result += QStringLiteral("万");
        } else {
            result += QStringLiteral("亿");
        }
    }
    if (yuan > 0)
        result += QStringLiteral("元");
    if (jiao == 0 && cents == 0)
        return result + QStringLiteral("整");
    if (jiao != 0)
        result += kDigits.at(jiao) + QStringLiteral("角");
    else if (yuan > 0)
        result += kDigits.at(0);
    if (cents != 0)
        result += kDigits.at(cents) + QStringLiteral("分");
    return result;
}

} // namespace WQ
