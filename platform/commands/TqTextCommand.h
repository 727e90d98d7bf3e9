#pragma once

#include "TqDrawingCommand.h"

// -TEXT: one line of text in the current text style (TEXTSTYLE), from its
// start point, height (TEXTSIZE by default, which it then keeps) and
// rotation. An empty text draws nothing.
class CTqTextCommand : public CTqDrawingCommand
{
public:
    CTqTextCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
