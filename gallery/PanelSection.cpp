#include "GalleryHost.h"
#include "sections.h"

#include <QLabel>

QWidget* createPanelSection(GalleryHost&)
{
    return new QLabel(QStringLiteral("…"));
}

QWidget* frameWithHeader(GalleryHost&, QWidget* content, const QString&)
{
    return content;
}
