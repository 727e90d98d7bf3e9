#include "OdEdCommand.h"

#include "OdRxClassMacros.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdEdCommand, OdRxObject)

const OdString OdEdCommand::localName() const
{
    return globalName();
}

OdInt32 OdEdCommand::flags() const
{
    return kNoFlags;
}
