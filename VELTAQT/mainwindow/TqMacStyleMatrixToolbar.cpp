#include "TqMacStyleMatrixToolbar.h"

// TODO(tool matrix style): stubs that only link.
QColor CTqMacStyleMatrixToolbar::mainWindowGradientBegin(240, 240, 240);
QColor CTqMacStyleMatrixToolbar::mainWindowGradientEnd(200, 200, 200);

CTqMacStyleMatrixToolbar* CTqMacStyleMatrixToolbar::GetInstance()
{
    static auto* pInstance = new CTqMacStyleMatrixToolbar;
    return pInstance;
}

CTqMacStyleMatrixToolbar::CTqMacStyleMatrixToolbar() = default;

void CTqMacStyleMatrixToolbar::drawPrimitive(PrimitiveElement element, const QStyleOption* pOption,
                                             QPainter* pPainter, const QWidget* pWidget) const
{
    CTqMacStyle::drawPrimitive(element, pOption, pPainter, pWidget);
}

void CTqMacStyleMatrixToolbar::drawControl(ControlElement element, const QStyleOption* pOption,
                                           QPainter* pPainter, const QWidget* pWidget) const
{
    CTqMacStyle::drawControl(element, pOption, pPainter, pWidget);
}

void CTqMacStyleMatrixToolbar::drawComplexControl(ComplexControl control,
                                                  const QStyleOptionComplex* pOption,
                                                  QPainter* pPainter, const QWidget* pWidget) const
{
    CTqMacStyle::drawComplexControl(control, pOption, pPainter, pWidget);
}
