#include "TqTableEditor.h"

#include <QKeySequence>

#include <utility>

namespace {

bool s_bSkipLastKeyboardInput = false;
const CTqDocument* s_pEditedDocument = nullptr;
CTqTableEditor::KeyTaker s_takesKey;

} // namespace

bool CTqTableEditor::IsInTableEdit(const CTqDocument* pDocument)
{
    return pDocument && s_takesKey && pDocument == s_pEditedDocument;
}

bool CTqTableEditor::ProcessShortcuts(const QKeySequence& key)
{
    return s_takesKey && s_takesKey(key);
}

void CTqTableEditor::InstallEditor(const CTqDocument* pDocument, KeyTaker takesKey)
{
    s_pEditedDocument = takesKey ? pDocument : nullptr;
    s_takesKey = pDocument ? std::move(takesKey) : KeyTaker();
}

bool CTqTableEditor::GetSkipLastKeyboardInput()
{
    return s_bSkipLastKeyboardInput;
}

void CTqTableEditor::SetSkipLastKeyboardInput(bool bSkip)
{
    s_bSkipLastKeyboardInput = bSkip;
}
