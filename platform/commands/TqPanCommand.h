#pragma once

#include "TqViewCommand.h"

// "_-PAN", and "_PAN" alike (the view's middle-button drag is the real-time
// pan): moves the view across model space without zooming. It asks for a
// base point or a displacement, then for a second point: the drawing moves
// on screen from the first point to the second, and Enter at the second
// takes the first as the displacement itself. Enter at the first ends with
// the view as it was. Transparent.
class CTqPanCommand : public CTqViewCommand
{
public:
    // name: "PAN" or "-PAN".
    explicit CTqPanCommand(const OdChar* name);

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
