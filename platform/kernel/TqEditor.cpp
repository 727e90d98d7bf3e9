#include "TqEditor.h"

#include <kit/OdError.h>
#include <kit/OdRxClassMacros.h>

ODRX_DEFINE_MEMBERS(CTqEditor, OdEditorImpl)

void CTqEditor::CopyFrom(const OdEditorImpl* pSource)
{
    if (!pSource)
        throw OdError(eInvalidInput, OdString(L"no editor to copy reactors from"));
    for (const OdEditorReactorPtr& pReactor : pSource->reactors())
        addReactor(pReactor);
}

void CTqEditor::CopyTo(OdEditorImpl* pTarget) const
{
    if (!pTarget)
        throw OdError(eInvalidInput, OdString(L"no editor to copy reactors to"));
    for (const OdEditorReactorPtr& pReactor : reactors())
        pTarget->addReactor(pReactor);
}

void CTqEditor::Clear()
{
    for (const OdEditorReactorPtr& pReactor : reactors())
        removeReactor(pReactor);
}

bool CTqEditor::isNull(const OdRxObject* pEntry)
{
    return pEntry == nullptr;
}

bool CTqEditor::AllowVeto(const std::vector<OdEditorReactorPtr>& reactors)
{
    for (const OdEditorReactorPtr& pReactor : reactors) {
        if (!isNull(pReactor))
            pReactor->setVetoByte(pReactor->vetoByte() | OdEditorReactor::kVetoAllowed);
    }
    return true;
}

bool CTqEditor::IsVeto(const std::vector<OdEditorReactorPtr>& reactors)
{
    bool bVetoed = false;
    for (const OdEditorReactorPtr& pReactor : reactors) {
        if (isNull(pReactor))
            continue;
        if (pReactor->vetoByte() & OdEditorReactor::kVetoed)
            bVetoed = true;
        pReactor->setVetoByte(0);
    }
    return bVetoed;
}

bool CTqEditor::AllowVeto()
{
    return AllowVeto(reactors());
}

bool CTqEditor::IsVeto()
{
    return IsVeto(reactors());
}
