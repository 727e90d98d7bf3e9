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

    // The name the command was typed as (else its global name) and then,
    // space-separated, its arguments and the commands run inside it, each
    // of those in parentheses: "LINE 0,0 ('ZOOM E) 10,0". A text record
    // (no names) is its text alone.
    CTqString ConvertToString(const CTqUnitsFormatter* pFormatter) const override;

private:
    CTqHistoryCommand(const CTqString& localName, const CTqString& globalName, int flags);

    CTqString m_localName;
    CTqString m_globalName;
    int m_nFlags;
};
