#include "TqCommand.h"

#include <cstdint>

OdString CTqCommand::GetLISPGroupName(const CTqDocument* pDocument)
{
    if (!pDocument)
        return OdString();
    // The document's address, not its number: numbers are given again to
    // later documents, an address not while the document lives, and the
    // document removes its group when it closes.
    OdString name;
    name.format(L"LISP_COMMANDS_%llX",
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(pDocument)));
    return name;
}

OdString CTqCommand::GetBuiltInGroupName()
{
    return OdString(L"TQ_BUILTIN_COMMANDS");
}
