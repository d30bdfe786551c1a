// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The traditional Chinese catalog: found by a host's QTranslator for zh_TW only, complete, in
// the contexts the widgets translate in, and never wider than the simplified texts that the
// widgets' fixed widths were made for.

#include "ToolBarProbe.h"

#include <zuvaluation/CRegExpBaseEdit.h>
#include <zuvaluation/Translations.h>

#include <zuvaluation/platform/resources/CUiResource.h>

#include <QFile>
#include <QFontMetrics>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace zuvaluation;
using namespace toolbartest;

namespace {

// One catalog entry as the .ts file spells it. The catalog test looks up the same context and
// source in the loaded translator and compares the result with this translation.
struct Message
{
    QString context;
    QString source;
    QString translation;
};

// Flattens the .ts file into a list in document order. A file that cannot be opened gives an empty
// list, and an XML error ends the walk with the entries read so far, so the caller has to check
// the size.
QVector<Message> catalog()
{
    QVector<Message> result;
    QFile file(QStringLiteral(ZUV_TS_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    // Kept across iterations, because a context gives its name once, ahead of its messages.
    QString context;
    Message message;
    // readNextStartElement() also returns false at a closing tag. After </message>, for example,
    // atEnd() is still false, so the walk goes on to the next sibling instead of stopping there.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isEndElement() || !xml.isStartElement())
            continue;
        // Neither read nor skipped: the next round then steps into its children, whereas
        // skipCurrentElement() would drop the messages inside.
        if (xml.name() == QLatin1String("TS"))
            continue;
        if (xml.name() == QLatin1String("context"))
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            message = Message{context, {}, {}};
        else if (xml.name() == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // The translation completes an entry, so it must follow its source; a message without
            // this element is not listed.
            message.translation = xml.readElementText();
            result << message;
        } else
            xml.skipCurrentElement();
    }
    return result;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // The source texts are themselves simplified Chinese, so zh_CN has to report no catalog.
    void foundForTraditionalChineseOnly_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("found");
        QTest::newRow("zh_TW") << "zh_TW" << true;
        QTest::newRow("zh_CN keeps the source texts") << "zh_CN" << false;
        QTest::newRow("en_US") << "en_US" << false;
    }
    void foundForTraditionalChineseOnly()
    {
        QFETCH(QString, locale);
        QFETCH(bool, found);
        QTranslator translator;
        QCOMPARE(loadTranslation(translator, QLocale(locale)), found);
        // Qt's own call finds the same catalogs.
        QTranslator plain;
        // Qt joins name, prefix and locale, as in zuvaluation_zh_TW, and looks in
        // translationsPath().
        QCOMPARE(plain.load(QLocale(locale), QStringLiteral("zuvaluation"), QStringLiteral("_"),
                            translationsPath()),
                 found);
    }

    void catalogIsCompleteAndFits()
    {
        const QVector<Message> messages = catalog();
        // Without this, an empty list would pass the loop below with nothing compared.
        QVERIFY2(messages.size() > 20, "the catalog was not read");
        QTranslator translator;
        QVERIFY(loadTranslation(translator, QLocale(QStringLiteral("zh_TW"))));
        const QFontMetrics metrics(
            *WQ::uiResource()->getFont(QStringLiteral("fnt_default_normal")));
        for (const Message& message : messages) {
            // Names the failing entry; held in a variable because constData() points into it.
            const QByteArray what = (message.context + " " + message.source).toUtf8();
            QVERIFY2(!message.translation.isEmpty(), what.constData());
            // The embedded catalog is the committed one, compiled.
            QCOMPARE(translator.translate(message.context.toUtf8().constData(),
                                          message.source.toUtf8().constData()),
                     message.translation);
            // Both widths are measured in the same font, and equal width passes.
            QVERIFY2(metrics.horizontalAdvance(message.translation)
                         <= metrics.horizontalAdvance(message.source),
                     what.constData());
        }
    }

    // Checks both directions: translated while the translator is installed, source texts again
    // once it is removed.
    void widgetsShowTheTranslation()
    {
        QTranslator translator;
        QVERIFY(loadTranslation(translator, QLocale(QStringLiteral("zh_TW"))));
        QCoreApplication::installTranslator(&translator);
        RecordingPanel host;
        ProbeBar bar(&host, true, QFlags<EToolFlag>(kAllFlags));
        QCOMPARE(bar.button(ToolDataSource)->text(), QStringLiteral("數據源配置"));
        QCOMPARE(bar.button(ToolLastVoucher)->text(), QStringLiteral("上一張憑證"));
        QCOMPARE(bar.button(ToolLastVoucher)->toolTip(), QStringLiteral("上一張憑證"));
        // A check's message, made when the check runs.
        CRegExpBaseEdit edit(1, &host, false);
        edit.setIsEmpty(false);
        // True means that the check failed: the untouched edit is empty, which the line above
        // forbids.
        QVERIFY(edit.checkError());
        QCOMPARE(edit.getError(), QStringLiteral("數據不可為空!"));
        QCoreApplication::removeTranslator(&translator);
        // A new bar, built after the removal; the edit below is the same one, and running its
        // check again is enough to change the message.
        ProbeBar plain(&host, true, QFlags<EToolFlag>(kAllFlags));
        QCOMPARE(plain.button(ToolDataSource)->text(), QStringLiteral("数据源配置"));
        QVERIFY(edit.checkError());
        QCOMPARE(edit.getError(), QStringLiteral("数据不可为空!"));
    }
};

// Supplies the application object that the font metrics and widgets need.
QTEST_MAIN(TestTranslations)

#include "tst_Translations.moc"
