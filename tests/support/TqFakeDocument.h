#pragma once

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>

// A document whose drawing the test chooses.
class CTqFakeDocument : public CTqDocument
{
public:
    OdDbDatabase* baseDatabase() const override { return m_pDatabase; }

    OdDbDatabase* m_pDatabase = nullptr;
};

// A document manager whose active document the test chooses; give it to the
// fake hub (CTqFakeSystemServices::m_pDocumentManager) and ACTIVE_DOCUMENT()
// answers with it.
class CTqFakeDocumentManager : public CTqDocumentManager
{
public:
    CTqDocument* GetActiveDocument() override { return m_pActiveDocument; }

    CTqDocument* m_pActiveDocument = nullptr;
};
