#include "resources/CUiResourceChangeHandler.h"

#include "resources/CUiResource.h"

namespace WQ {

CUiResourceChangeHandler::CUiResourceChangeHandler()
{
    utils::CSingletonT<CUiResource>::instance()->addHandler(this);
}

CUiResourceChangeHandler::~CUiResourceChangeHandler()
{
    utils::CSingletonT<CUiResource>::instance()->removeHandler(this);
}

void CUiResourceChangeHandler::setFixFont() {}
void CUiResourceChangeHandler::themeChanged() {}
void CUiResourceChangeHandler::scaleChanged() {}

} // namespace WQ
