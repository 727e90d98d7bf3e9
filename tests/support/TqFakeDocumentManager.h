#pragma once

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>

#include <kit/OdRxObjectImpl.h>

#include <algorithm>
#include <vector>

// A document manager whose one document, the active one, the test chooses;
// give it to the fake hub (CTqFakeSystemServices::m_pDocumentManager) and
// ACTIVE_DOCUMENT() answers with it. It lists that document alone, tells
// its reactors nothing and closes nothing.
class CTqFakeDocumentManager : public CTqDocumentManager
{
public:
    CTqDocumentImpl* NewDocument(const CTqString&, unsigned long, const OdString&,
                                 const CTqString&) override
    {
        return nullptr;
    }
    CTqDocument* OpenDocument(const CTqString&, OdCodePageId*, unsigned long,
                              const OdString&) override
    {
        return nullptr;
    }
    void CloseDocument(CTqDocument*) override {}
    CTqDocument* GetActiveDocument() override { return m_pActiveDocument; }
    CTqDocument* SetActiveDocument(CTqDocument*) override { return m_pActiveDocument; }
    CTqDocument* SetActiveDocument(QWidget*) override { return m_pActiveDocument; }
    OdUInt16 GetDocumentCount() const override { return m_pActiveDocument ? 1 : 0; }
    CTqDocument* GetDocumentByIndex(unsigned short index) const override
    {
        return index == 0 ? m_pActiveDocument : nullptr;
    }
    CTqDocument* GetDocumentByTqNumber(unsigned short number) const override
    {
        return m_pActiveDocument && m_pActiveDocument->GetTqNumber() == static_cast<short>(number)
                   ? m_pActiveDocument
                   : nullptr;
    }
    CTqDocument* GetDocumentByFileName(const CTqString&) const override { return nullptr; }
    CTqDocument* GetTqDocument(const OdDbDatabase* pDb) const override
    {
        return m_pActiveDocument && pDb && m_pActiveDocument->baseDatabase() == pDb
                   ? m_pActiveDocument
                   : nullptr;
    }
    void AddReactor(CTqDocumentManagerReactor* pReactor) override
    {
        if (std::find(m_reactors.begin(), m_reactors.end(), pReactor) == m_reactors.end())
            m_reactors.push_back(pReactor);
    }
    void RemoveReactor(CTqDocumentManagerReactor* pReactor) override
    {
        m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), pReactor),
                         m_reactors.end());
    }
    OdSmartPtr<CTqDocumentIterator> CreateDocumentIterator() const override { return {}; }
    void OnIdle() override {}
    // Its documents keep no command-line output.
    void SetOutputMaxLineCount(int) override {}
    // Writes the drawing down; looks for nothing.
    void CheckAndReportXrefFileNotFound(OdSmartPtr<CTqDatabase> pDb) override
    {
        m_checkedForReferences.push_back(pDb.get());
    }

    CTqDocument* m_pActiveDocument = nullptr;
    std::vector<CTqDocumentManagerReactor*> m_reactors;   // registered, not told
    std::vector<CTqDatabase*> m_checkedForReferences;      // not held
};
