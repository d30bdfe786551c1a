#include "GalleryHost.h"
#include "sections.h"

#include <QLabel>

QWidget* createDataItemSection(GalleryHost&)
{
    return new QLabel(QStringLiteral("…"));
}
