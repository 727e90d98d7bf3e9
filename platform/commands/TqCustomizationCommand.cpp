#include "TqCustomizationCommand.h"

#include <atomic>

namespace {

std::atomic<int> s_nToolbarsRuns{0};
std::atomic<int> s_nCustomizeRuns{0};

std::atomic<int>& runsOf(CTqCustomizationCommand::Kind kind)
{
    return kind == CTqCustomizationCommand::Kind::Toolbars ? s_nToolbarsRuns : s_nCustomizeRuns;
}

} // namespace

CTqCustomizationCommand::CTqCustomizationCommand(Kind kind)
    : CTqBuiltInCommand(kind == Kind::Toolbars ? OD_T("_TOOLBARS") : OD_T("_CUSTOMIZE"),
                        kind == Kind::Toolbars ? OD_T("TOOLBARS") : OD_T("CUSTOMIZE"),
                        OdEdCommand::kNoUndoMarker),
      m_kind(kind)
{
}

void CTqCustomizationCommand::execute(OdEdCommandContext* /*pCmdCtx*/)
{
    ++runsOf(m_kind);
}

int CTqCustomizationCommand::GetRunCount(Kind kind)
{
    return runsOf(kind);
}
