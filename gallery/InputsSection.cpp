#include "GalleryHost.h"
#include "sections.h"

#include <QLabel>

QWidget* createInputsSection(GalleryHost&)
{
    return new QLabel(QStringLiteral("…"));
}
