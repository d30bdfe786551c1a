// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Pictures at a device pixel ratio of 2 are rendered at the device's own pixels: a check box's
// edge is as sharp as at ratio 1 (two full device pixels of the border colour, then the fill),
// not a soft line scaled up from the logical size. The picture cache stays within its bound.

#include "../table/TableFixtures.h"

#include <zuvaluation/CVStandardHpfTable.h>

#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/table/CBaseTableColumnCheckBoxDelegate.h>
#include <zuvaluation/platform/widgets/CCheckBox.h>

#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

namespace {

/// How far two colours are apart, channel by channel.
int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

/// A widget rendered into an image of twice its size, as a screen of ratio 2 shows it.
QImage renderAt2x(QWidget* widget)
{
    QImage image(widget->size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    widget->render(&image);
    return image.convertToFormat(QImage::Format_ARGB32);
}

/// Checks the left edge of an unchecked box whose logical left is `x` at logical height `y`:
/// the two device pixels of the 1-pixel border are the border colour, the next is the fill.
void verifySharpEdge(const QImage& image, int x, int y)
{
    const QRgb border = WQ::uiResource()->getColor("clr_checkbox_border")->rgb();
    const QRgb fill = WQ::uiResource()->getColor("clr_checkbox_background")->rgb();
    const int dx = 2 * x;
    const int dy = 2 * y;
    QVERIFY2(distance(image.pixel(dx, dy), border) <= 8,
             qPrintable(QColor(image.pixel(dx, dy)).name()));
    QVERIFY2(distance(image.pixel(dx + 1, dy), border) <= 8,
             qPrintable(QColor(image.pixel(dx + 1, dy)).name()));
    QVERIFY2(distance(image.pixel(dx + 2, dy), fill) <= 8,
             qPrintable(QColor(image.pixel(dx + 2, dy)).name()));
}

/// The checked box drawn straight from its drawing at 28 × 28 device pixels: what a sharp box
/// at ratio 2 looks like. The light theme's colours are the drawing's own.
QImage referenceBox()
{
    QImage image(28, 28, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(QStringLiteral(":/wq/images/img_checkbox_checked.svg")).render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

/// How many opaque pixels of the reference box differ clearly from `image` at `origin`.
int differingPixels(const QImage& image, const QPoint& origin)
{
    const QImage reference = referenceBox();
    int differing = 0;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
            if (qAlpha(reference.pixel(x, y)) == 255
                && distance(reference.pixel(x, y), image.pixel(origin.x() + x, origin.y() + y))
                       > 40)
                ++differing;
    return differing;
}

} // namespace

class TestPixelRatio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pixmapHasTheDevicePixels()
    {
        const QPixmap pixmap =
            WQ::uiResource()->getPixmap("img_checkbox_unchecked", QSize(14, 14), 2.0);
        QCOMPARE(pixmap.size(), QSize(28, 28));
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        verifySharpEdge(pixmap.toImage().convertToFormat(QImage::Format_ARGB32), 0, 7);
    }

    void initTestCase() { QVERIFY(WQ::uiResource()->setTheme("light")); }

    void scaledUpPictureIsTold()
    {
        // The measure below must see the fault it guards: a box made at logical size and
        // doubled differs from the sharp one along its tick.
        const QImage doubled = WQ::uiResource()
                                   ->getPixmap("img_checkbox_checked", QSize(14, 14), 1.0)
                                   .toImage()
                                   .scaled(28, 28)
                                   .convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(differingPixels(doubled, QPoint(0, 0)) > 10,
                 qPrintable(QString::number(differingPixels(doubled, QPoint(0, 0)))));
    }

    void tableCheckBoxIsSharpAt2x()
    {
        auto model = makeModel({"001", "002"});
        zuvaluation::CVStandardHpfTable table(1, nullptr);
        table.setDataModel(model.get());
        table.showCheck();
        table.getCheckDelegate()->setItemChecked("001", true, false);
        table.resize(400, 150);
        const QRect box = table.getCheckDelegate()->boxRect(table.cellRect(0, 0));
        QCOMPARE(box.size(), QSize(14, 14));
        const QImage image = renderAt2x(&table);
        QCOMPARE(differingPixels(image, box.topLeft() * 2), 0);
        // The unchecked box of the next row keeps a two-device-pixel edge.
        const QRect next = table.getCheckDelegate()->boxRect(table.cellRect(1, 0));
        verifySharpEdge(image, next.x(), next.center().y());
    }

    void checkBoxWidgetIsSharpAt2x()
    {
        WQ::CCheckBox box(1, QString(), nullptr);
        box.resize(box.sizeHint());
        box.setChecked(true);
        // The indicator sits one pixel in from the left and top.
        QCOMPARE(differingPixels(renderAt2x(&box), QPoint(2, 2 * ((box.height() - 14) / 2))), 0);
    }

    void cacheStaysWithinItsBound()
    {
        WQ::CUiResource* res = WQ::uiResource();
        const int saved = res->pixmapCacheLimit();
        res->setPixmapCacheLimit(64);
        for (int side = 8; side < 200; side += 4)
            QVERIFY(!res->getPixmap("img_information_bg", QSize(side, side), 2.0).isNull());
        QVERIFY2(res->pixmapCacheSize() <= 64, qPrintable(QString::number(res->pixmapCacheSize())));
        // A picture too large for the cache is still drawn.
        QCOMPARE(res->getPixmap("img_information_bg", QSize(400, 400), 2.0).size(),
                 QSize(800, 800));
        res->setPixmapCacheLimit(saved);
    }
};

QTEST_MAIN(TestPixelRatio)
#include "tst_pixelratio.moc"
