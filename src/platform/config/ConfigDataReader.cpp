// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "config/ConfigDataReader.h"
#include "config/JsonDuplicateKeys.h"

#include <zuvaluation/platform/config/CClearConfigMgr.h>

#include <boost/make_shared.hpp>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace se {

namespace {

/// A refusal; carries the place and what is wrong with it.
struct Refusal : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// 2^53: from here on not every integer has a double of its own.
constexpr double kExactLimit = 9007199254740992.0;

// Joins place and reason into one message, such as "data.json: clearTables[2]: missing field
// "id"", and throws it to the catch in readConfigData. Since it does not return, code after a
// check that calls it can rely on the checked condition.
[[noreturn]] void refuse(const QString& place, const QString& what)
{
    throw Refusal((place + QStringLiteral(": ") + what).toStdString());
}

// Reads the typed fields of one record. A missing field or one of the wrong type ends the whole
// load through refuse, so callers use the returned values without a check.
class RecordReader
{
public:
    RecordReader(const QJsonObject& object, QString place)
        : m_object(object)
        , m_place(std::move(place))
    {
    }

    // The string "-12" and the number -12 give the same identifier. A number written 3.0 passes as
    // 3, while 1.5 and 9007199254740992 are refused.
    std::int64_t id(const char* field) const
    {
        const QJsonValue value = require(field);
        if (value.isString()) {
            // Plain decimal digits with an optional minus, as the number form would be written:
            // no blanks, no plus sign.
            static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+$"));
            const QString text = value.toString();
            // Stays false when the pattern does not match, and toLongLong leaves it false on
            // overflow, so "+5" and "9223372036854775808" end in the same refusal.
            bool ok = false;
            const qlonglong n = decimal.match(text).hasMatch() ? text.toLongLong(&ok, 10) : 0;
            if (!ok)
                refuse(m_place, QStringLiteral("field \"%1\" is not a 64-bit integer").arg(field));
            return n;
        }
        const double d = value.toDouble();
        // From 2^53 on, a JSON number may already have lost digits (9007199254740993 reads as
        // 9007199254740992); such ids must be strings.
        if (!value.isDouble() || std::floor(d) != d || std::fabs(d) >= kExactLimit)
            refuse(m_place, QStringLiteral("field \"%1\" is not an integer (large identifiers "
                                           "are written as decimal strings)")
                                .arg(field));
        // The cast is exact: d is whole and its magnitude is below 2^53.
        return static_cast<std::int64_t>(d);
    }

    std::string text(const char* field) const
    {
        const QJsonValue value = require(field);
        if (!value.isString())
            refuse(m_place, QStringLiteral("field \"%1\" is not a string").arg(field));
        const QString text = value.toString();
        // A lone surrogate (an escape such as \ud800 without its pair) has no UTF-8 form; it
        // would be stored as "?".
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const bool lone = c.isHighSurrogate()
                                  ? i + 1 == text.size() || !text.at(i + 1).isLowSurrogate()
                                  : c.isLowSurrogate();
            if (lone)
                refuse(m_place, QStringLiteral("field \"%1\" holds a lone surrogate \\u%2 at "
                                               "character %3")
                                    .arg(QLatin1String(field))
                                    .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                    .arg(i + 1));
            // Steps over the low half of a sound pair, which the next turn would otherwise report
            // as lone.
            if (c.isHighSurrogate())
                ++i;
        }
        return text.toStdString();
    }

private:
    QJsonValue require(const char* field) const
    {
        const QJsonValue value = m_object.value(QLatin1String(field));
        // Only an absent key is undefined. A null value is returned and then fails the type test
        // in id or text.
        if (value.isUndefined())
            refuse(m_place, QStringLiteral("missing field \"%1\"").arg(field));
        return value;
    }

    QJsonObject m_object;
    // Where the record stands, such as "data.json: clearTables[2]", with the index counted from 0.
    QString m_place;
};

// Calls make once per record, in array order. An absent section returns early and leaves the
// caller's list empty, but a section given as null is refused, since it is not an array.
template <class Make>
void readSection(const QJsonObject& root, const char* name, const QString& origin, Make make)
{
    const QJsonValue section = root.value(QLatin1String(name));
    if (section.isUndefined())
        return;
    const QString place = origin + QStringLiteral(": ") + QLatin1String(name);
    if (!section.isArray())
        refuse(place, QStringLiteral("must be an array"));
    const QJsonArray items = section.toArray();
    for (int i = 0; i < items.size(); ++i) {
        const QString itemPlace = place + QStringLiteral("[%1]").arg(i);
        if (!items.at(i).isObject())
            refuse(itemPlace, QStringLiteral("must be an object"));
        make(RecordReader(items.at(i).toObject(), itemPlace));
    }
}

QString lineAndColumn(const QByteArray& json, int offset)
{
    int line = 1;
    int column = 1;
    for (int i = 0; i < offset && i < json.size(); ++i) {
        if (json.at(i) == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

} // namespace

// Works in stages: parse, look for duplicate keys, check the section names, read the sections into
// local lists, then hand these over. Each refusal, also one thrown deep inside a RecordReader,
// lands in the one catch below; other exceptions pass through to the caller.
bool readConfigData(const QByteArray& json, const QString& origin, CClearConfigMgr& into,
                    QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    try {
        // fromJson returns a null document when parsing fails. This check has to stay ahead of
        // findDuplicateKey, which relies on well-formed text.
        if (doc.isNull())
            refuse(origin + QStringLiteral(": ") + lineAndColumn(json, parseError.offset),
                   parseError.errorString());
        if (!doc.isObject())
            refuse(origin, QStringLiteral("the data set must be a JSON object"));
        // The parser keeps the last of two equal keys and drops the first value unseen.
        const CDuplicateKey duplicate = findDuplicateKey(json);
        if (duplicate.found)
            refuse(origin + QStringLiteral(": ")
                       + (duplicate.path.isEmpty() ? QString()
                                                   : duplicate.path + QStringLiteral(", "))
                       + lineAndColumn(json, duplicate.offset),
                   QStringLiteral("the key \"%1\" is given twice").arg(duplicate.key));
        const QJsonObject root = doc.object();
        static const QStringList known = {"clearConfigs", "clearSubConfigs", "clearTables",
                                          "clearTableFields", "desTables"};
        // Sections are optional, so without this check a misspelt name would count as an absent
        // section and its records would be dropped without a message.
        for (const QString& key : root.keys()) {
            if (!known.contains(key))
                refuse(origin, QStringLiteral("unknown section \"%1\"").arg(key));
        }

        // Records gather here first, so a refusal in the last section still leaves `into` as it
        // was.
        CClearConfigMgr::List<hhservice::CClearConfig> configs;
        CClearConfigMgr::List<hhservice::CClearSubConfig> subConfigs;
        CClearConfigMgr::List<hhservice::CClearTableConfig> tables;
        CClearConfigMgr::List<hhservice::CClearTableField> fields;
        CClearConfigMgr::List<hhservice::CClearDesTable> desTables;
        // C++ does not fix the order in which these arguments are evaluated, so for a record with
        // two bad fields the message may name either.
        readSection(root, "clearConfigs", origin, [&](const RecordReader& r) {
            configs.push_back(boost::make_shared<hhservice::CClearConfig>(
                r.id("id"), r.text("code"), r.text("name")));
        });
        readSection(root, "clearSubConfigs", origin, [&](const RecordReader& r) {
            subConfigs.push_back(boost::make_shared<hhservice::CClearSubConfig>(
                r.id("id"), r.id("configId"), r.text("code"), r.text("name")));
        });
        readSection(root, "clearTables", origin, [&](const RecordReader& r) {
            tables.push_back(boost::make_shared<hhservice::CClearTableConfig>(
                r.id("id"), r.text("displayText")));
        });
        readSection(root, "clearTableFields", origin, [&](const RecordReader& r) {
            fields.push_back(boost::make_shared<hhservice::CClearTableField>(
                r.id("id"), r.id("tableId"), r.text("displayText")));
        });
        readSection(root, "desTables", origin, [&](const RecordReader& r) {
            desTables.push_back(boost::make_shared<hhservice::CClearDesTable>(
                r.id("id"), r.id("parentId"), r.text("displayText")));
        });

        // Nothing from here on calls refuse; a new check belongs above this line.
        into.clear();
        into.setClearConfigs(std::move(configs));
        into.setClearSubConfigs(std::move(subConfigs));
        into.setClearTables(std::move(tables));
        into.setClearTableFields(std::move(fields));
        into.setClearDesTables(std::move(desTables));
        return true;
    } catch (const Refusal& refusal) {
        // The message went through UTF-8 in refuse and is read back as UTF-8, so a path with
        // non-ASCII letters survives.
        if (error)
            *error = QString::fromStdString(refusal.what());
        return false;
    }
}

} // namespace se
