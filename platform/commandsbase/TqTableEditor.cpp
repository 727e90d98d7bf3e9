#include "TqTableEditor.h"

namespace {

bool s_bSkipLastKeyboardInput = false;

} // namespace

bool CTqTableEditor::IsInTableEdit(const CTqDocument* /*pDocument*/)
{
    return false;
}

bool CTqTableEditor::GetSkipLastKeyboardInput()
{
    return s_bSkipLastKeyboardInput;
}

void CTqTableEditor::SetSkipLastKeyboardInput(bool bSkip)
{
    s_bSkipLastKeyboardInput = bSkip;
}
