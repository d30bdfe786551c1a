#include "GalleryHost.h"
#include "sections.h"

#include <QLabel>

QWidget* createTableSection(GalleryHost&)
{
    return new QLabel(QStringLiteral("…"));
}
