#pragma once

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>

// A document whose drawing the test chooses.
class CTqFakeDocument : public CTqDocument
{
public:
    OdDbDatabase* baseDatabase() const override { return m_pDatabase; }

    OdDbDatabase* m_pDatabase = nullptr;
};
