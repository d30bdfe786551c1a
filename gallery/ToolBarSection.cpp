#include "GalleryHost.h"
#include "sections.h"

#include <QLabel>

QWidget* createToolBarSection(GalleryHost&)
{
    return new QLabel(QStringLiteral("…"));
}
