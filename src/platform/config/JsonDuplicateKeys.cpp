// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "config/JsonDuplicateKeys.h"

#include <QSet>

#include <vector>

namespace se {

namespace {

/// One open object or array.
struct Frame
{
    bool object = false;
    bool expectKey = false; ///< an object whose next string is a key
    int index = 0;          ///< an array's current element
    QString key;            ///< an object's current key
    QString path;           ///< where the container is
    QSet<QString> keys;     ///< an object's keys so far
};

/// The string that starts at json[at] (a quote), unescaped; `at` ends after its closing quote.
/// The text is valid JSON, so every escape is complete.
QString readString(const QByteArray& json, int& at)
{
    ++at;
    const int start = at;
    bool plain = true;
    while (at < json.size() && json.at(at) != '"') {
        if (json.at(at) == '\\') {
            plain = false;
            ++at;
        }
        ++at;
    }
    const QByteArray raw = json.mid(start, at - start);
    ++at;
    if (plain)
        return QString::fromUtf8(raw);
    QString text;
    QByteArray run;
    for (int i = 0; i < raw.size(); ++i) {
        if (raw.at(i) != '\\') {
            run.append(raw.at(i));
            continue;
        }
        text += QString::fromUtf8(run);
        run.clear();
        const char c = raw.at(++i);
        switch (c) {
        case 'b':
            text += QChar(0x08);
            break;
        case 'f':
            text += QChar(0x0c);
            break;
        case 'n':
            text += QChar(0x0a);
            break;
        case 'r':
            text += QChar(0x0d);
            break;
        case 't':
            text += QChar(0x09);
            break;
        case 'u':
            text += QChar(static_cast<char16_t>(raw.mid(i + 1, 4).toUShort(nullptr, 16)));
            i += 4;
            break;
        default:
            text += QLatin1Char(c);
            break; // " \ /
        }
    }
    return text + QString::fromUtf8(run);
}

/// Where a value that starts now in `parent` sits.
QString childPath(const Frame& parent)
{
    if (!parent.object)
        return parent.path + QStringLiteral("[%1]").arg(parent.index);
    return parent.path.isEmpty() ? parent.key : parent.path + QLatin1Char('.') + parent.key;
}

} // namespace

CDuplicateKey findDuplicateKey(const QByteArray& json)
{
    std::vector<Frame> open;
    int at = 0;
    while (at < json.size()) {
        const char c = json.at(at);
        switch (c) {
        case '{':
        case '[': {
            Frame frame;
            frame.object = c == '{';
            frame.expectKey = frame.object;
            if (!open.empty())
                frame.path = childPath(open.back());
            open.push_back(std::move(frame));
            ++at;
            break;
        }
        case '}':
        case ']':
            if (!open.empty())
                open.pop_back();
            ++at;
            break;
        case ',':
            if (!open.empty()) {
                if (open.back().object)
                    open.back().expectKey = true;
                else
                    ++open.back().index;
            }
            ++at;
            break;
        case '"': {
            const int start = at;
            const QString text = readString(json, at);
            if (!open.empty() && open.back().expectKey) {
                Frame& frame = open.back();
                frame.expectKey = false;
                if (frame.keys.contains(text))
                    return {true, text, frame.path, start};
                frame.keys.insert(text);
                frame.key = text;
            }
            break;
        }
        default:
            ++at; // white space, ':', numbers and literals
            break;
        }
    }
    return {};
}

} // namespace se
