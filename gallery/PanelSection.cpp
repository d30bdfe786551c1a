#include "GalleryHost.h"
#include "sections.h"

#include <QLabel>

QWidget* createPanelSection(GalleryHost&)
{
    return new QLabel(QStringLiteral("…"));
}
