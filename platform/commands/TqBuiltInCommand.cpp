#include "TqBuiltInCommand.h"

#include <kernel/TqSystemServices.h>

CTqBuiltInCommand::CTqBuiltInCommand(const OdChar* globalName, const OdChar* localName,
                                 OdInt32 flags)
    : m_globalName(globalName), m_localName(localName), m_flags(flags)
{
}

const OdString CTqBuiltInCommand::groupName() const
{
    return CTqCommand::GetBuiltInGroupName();
}

CTqDocumentManager* CTqBuiltInCommand::DocumentManager()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetTqDocumentManager() : nullptr;
}
