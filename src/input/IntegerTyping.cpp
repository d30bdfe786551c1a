#include "input/IntegerTyping.h"

#include <QRegExp>
#include <QStringList>

namespace zuvaluation {
namespace detail {

namespace {

bool isDigitString(const QString& text)
{
    int start = 0;
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')))
        start = 1;
    if (start == text.size())
        return false;
    for (int i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

IntegerReading readInteger(const QString& text)
{
    IntegerReading reading;
    bool ok = false;
    const long long value = text.toLongLong(&ok, 10);
    if (ok) {
        reading.value = value;
        return reading;
    }
    const QString trimmed = text.trimmed();
    if (isDigitString(trimmed))
        reading.overflow = trimmed.startsWith(QLatin1Char('-')) ? -1 : 1;
    return reading;
}

IntegerEntry readIntegerEntry(const QString& typed, const QString& accepted, bool toThousands,
                              const QString& pattern, long long maxNum, bool applyMax)
{
    IntegerEntry entry;
    QString text = typed;
    const QString previous = QString(accepted).remove(QLatin1Char(','));
    const bool deletion = typed.size() < accepted.size();

    if (deletion) {
        if (toThousands && (text.contains(QLatin1Char(',')) || text.size() > 3)) {
            // A group of four digits means its separator was deleted: the digit before the
            // separator goes with it.
            QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
            for (QString& part : parts) {
                if (part.size() > 3) {
                    part.remove(part.size() - 4, 1);
                    --entry.cursorShift;
                }
            }
            text = parts.join(QString());
        }
    } else {
        text.remove(QLatin1Char(','));
    }

    QRegExp rx(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    if (!text.isEmpty() && text != QLatin1String("-") && !rx.exactMatch(text)) {
        text = previous;
        --entry.cursorShift;
    } else if (text != QLatin1String("0") && text.startsWith(QLatin1Char('0'))) {
        text.remove(0, 1);
        entry.cursorShift = ((deletion ? 1 : 0) + entry.cursorShift == 0) ? -1 : 0;
    }

    if (!deletion && applyMax) {
        const IntegerReading reading = readInteger(text);
        if (reading.overflow > 0 || (reading.overflow == 0 && reading.value > maxNum)) {
            text = previous;
            --entry.cursorShift;
            entry.aboveMax = true;
        }
    }
    entry.value = text;
    return entry;
}

} // namespace detail
} // namespace zuvaluation
