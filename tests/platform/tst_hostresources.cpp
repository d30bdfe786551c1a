// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// A host program with a resource file of its own named resources.qrc, as many hosts have: its
// resources and the library's must both be there, neither replacing the other.

#include <zuvaluation/platform/resources/CUiResource.h>

#include <QFile>
#include <QtTest>

class tst_HostResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hostResourcesStay();
    void libraryThemesStay();
    void libraryImagesStay();
};

void tst_HostResources::hostResourcesStay()
{
    QFile note(QStringLiteral(":/host/host-note.txt"));
    QVERIFY2(note.open(QIODevice::ReadOnly), qPrintable(note.errorString()));
    // Its last line, under the licence header.
    QCOMPARE(note.readAll().trimmed().split('\n').last(),
             QByteArray("the host panel keeps its own resources"));
}

void tst_HostResources::libraryThemesStay()
{
    WQ::CUiResource* resource = WQ::uiResource();
    QVERIFY(resource->themeNames().contains(QStringLiteral("light")));
    QVERIFY(resource->themeNames().contains(QStringLiteral("dark")));
    QVERIFY(resource->setTheme(QStringLiteral("dark")));
    QCOMPARE(resource->themeName(), QStringLiteral("dark"));
    QVERIFY(resource->setTheme(QStringLiteral("light")));
}

void tst_HostResources::libraryImagesStay()
{
    QVERIFY(QFile::exists(QStringLiteral(":/wq/themes/light.json")));
    QVERIFY(!WQ::uiResource()->getImageSize(QStringLiteral("img_checkbox_checked")).isEmpty());
}

QTEST_MAIN(tst_HostResources)
#include "tst_hostresources.moc"
