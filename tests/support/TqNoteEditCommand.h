#pragma once

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqUserIO.h>

#include <kit/OdDbEntity.h>
#include <kit/OdDbObjectId.h>
#include <kit/OdEdCommand.h>
#include <kit/OdError.h>

#include <optional>

// The test's text command: NOTEEDIT edits the text the test names, in
// place, through the active document's user-input interface, the way a
// text command of the commands library does, and writes down how the edit
// ended: the code, or the kit error that came out of it.
class CTqNoteEditCommand : public OdEdCommand
{
public:
    static constexpr const OdChar* kGroup = L"TQ_NOTE_EDIT_TESTS";

    const OdString groupName() const override { return kGroup; }
    const OdString globalName() const override { return L"_NOTEEDIT"; }
    const OdString localName() const override { return L"NOTEEDIT"; }
    void execute(OdEdCommandContext*) override
    {
        m_code.reset();
        m_error.reset();
        CTqDocument* pDocument = ACTIVE_DOCUMENT();
        CTqUserIO* pUserIO = pDocument ? pDocument->GetTqUserIO() : nullptr;
        if (!pUserIO)
            return;
        OdSmartPtr<OdDbEntity> pText = OdDbEntity::cast(m_textId.openObject(OdDb::kForWrite).get());
        try {
            m_code = pUserIO->GetNoteEditor(pText, m_mode, 0, CTqString(), nullptr, nullptr, false);
        } catch (const OdError& error) {
            m_error = error.code();
        }
    }

    OdDbObjectId m_textId;
    int m_mode = 0;
    std::optional<int> m_code;          // how the edit ended
    std::optional<OdResult> m_error;    // the kit error that left it instead
};
