// The integer input's typing rule as a plain function: whatever it is given, the value it
// accepts is a plain ASCII integer text, and a refusal for the maximum keeps the old value.

#include "FuzzInput.h"

#include "input/IntegerTyping.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    static const QString digits = QStringLiteral("0123456789");
    static const QString alphabet = QStringLiteral("0123456789,-+ a０１９－");
    QString accepted = in.text(digits, 22);
    if (in.below(3) == 0)
        accepted.prepend(QLatin1Char('-'));
    const QString typed = in.below(2) ? in.text(alphabet, 24) : accepted + in.text(alphabet, 3);
    const bool toThousands = in.below(2);
    const long long maxNum = in.below(4) == 0 ? LLONG_MAX : in.below(100000) - 50;
    const bool applyMax = in.below(2);

    const zuvaluation::detail::IntegerEntry entry =
        zuvaluation::detail::readIntegerEntry(typed, accepted, toThousands,
                                              QStringLiteral("^-?\\d+$"), maxNum, applyMax);
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]*$"));
    FUZZ_CHECK(plain.match(entry.value).hasMatch(), "typed \"%s\" over \"%s\" gives \"%s\"",
               qPrintable(typed), qPrintable(accepted), qPrintable(entry.value));
    if (entry.aboveMax)
        FUZZ_CHECK(entry.value == accepted, "refused for the maximum but \"%s\" became \"%s\"",
                   qPrintable(accepted), qPrintable(entry.value));
    return 0;
}
