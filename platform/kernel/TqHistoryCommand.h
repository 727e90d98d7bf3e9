#pragma once

#include <kit/TqExport.h>

#include "TqHistoryObject.h"
#include "TqString.h"

// The record of one command run: its names and flags; its children are the
// commands run inside it and its arguments (CTqHistoryArg).
class TQ_EXPORT CTqHistoryCommand : public CTqHistoryObject
{
public:
    // A new record, owned by the caller until a parent takes it.
    static CTqHistoryCommand* Create(const CTqString& localName, const CTqString& globalName,
                                     int flags);

    const CTqString& GetLocalName() const { return m_localName; }
    const CTqString& GetGlobalName() const { return m_globalName; }
    int GetFlags() const { return m_nFlags; }

private:
    CTqHistoryCommand(const CTqString& localName, const CTqString& globalName, int flags);

    CTqString m_localName;
    CTqString m_globalName;
    int m_nFlags;
};
