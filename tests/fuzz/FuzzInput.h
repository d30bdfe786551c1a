// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// Reading a fuzzer's bytes as choices, and the check that stops a run at a broken invariant.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

/// The fuzzer's bytes read front to back as small choices; zeros once they run out, so every
/// input, however short, is a complete script.
class FuzzInput
{
public:
    FuzzInput(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool atEnd() const { return m_pos >= m_size; }

    uint8_t byte() { return atEnd() ? 0 : m_data[m_pos++]; }

    /// A number in [0, n), n > 0.
    int below(int n) { return n <= 256 ? byte() % n : int((byte() << 8 | byte()) % unsigned(n)); }

    /// Up to `maxLength` characters drawn from `alphabet`.
    QString text(const QString& alphabet, int maxLength)
    {
        QString result;
        for (int n = below(maxLength + 1); n > 0; --n)
            result += alphabet.at(below(alphabet.size()));
        return result;
    }

    /// Up to `maxLength` UTF-16 units taken raw from the input, lone surrogates included.
    QString rawText(int maxLength)
    {
        QString result;
        for (int n = below(maxLength + 1); n > 0 && !atEnd(); --n)
            result += QChar(char16_t(byte() << 8 | byte()));
        return result;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

/// Stops the run when an invariant does not hold, so that the fuzzer keeps the input.
#define FUZZ_CHECK(condition, ...)                                                                 \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "broken invariant: %s\n", #condition);                            \
            std::fprintf(stderr, __VA_ARGS__);                                                     \
            std::fprintf(stderr, "\n");                                                            \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
