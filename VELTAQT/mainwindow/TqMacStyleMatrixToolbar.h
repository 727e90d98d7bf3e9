#pragma once

#include "TqMacStyle.h"

#include <QColor>

class QStyleOptionToolButton;

// The style of the tool matrix, its entries and their buttons: the
// application's style with a gradient background, filled arrow triangles and
// flat tool buttons whose pressed icon is darkened and whose text is
// engraved. One object for the program's lifetime.
class TQ_EXPORT CTqMacStyleMatrixToolbar : public CTqMacStyle
{
    Q_OBJECT
public:
    static CTqMacStyleMatrixToolbar* GetInstance();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                       const QWidget* pWidget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                     const QWidget* pWidget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* pOption,
                            QPainter* pPainter, const QWidget* pWidget = nullptr) const override;

    static QColor mainWindowGradientBegin;
    static QColor mainWindowGradientEnd;

private:
    // The tests make their own, to see the colours the theme gives.
    friend class TqMacStyleMatrixToolbarTest;
    CTqMacStyleMatrixToolbar();
    void DrawToolButtonLabel(const QStyleOptionToolButton& option, QPainter* pPainter,
                             const QWidget* pWidget) const;
};
