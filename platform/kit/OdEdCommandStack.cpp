#include "OdEdCommandStack.h"

#include "TqRootExtension.h"

#include "OdEditorImpl.h"
#include "OdError.h"
#include "OdRxClassMacros.h"
#include "OdRxDictionary.h"

#include <algorithm>

ODRX_DEFINE_MEMBERS(OdEdCommandStack, OdRxObject)

namespace {

bool sameName(const OdString& a, const OdString& b)
{
    return a.iCompare(b.c_str()) == 0;
}

} // namespace

OdEdCommandStack::Group* OdEdCommandStack::findGroup(const OdString& groupName)
{
    for (Group& group : m_groups) {
        if (sameName(group.name, groupName))
            return &group;
    }
    return nullptr;
}

const OdEdCommandStack::Group* OdEdCommandStack::findGroup(const OdString& groupName) const
{
    return const_cast<OdEdCommandStack*>(this)->findGroup(groupName);
}

void OdEdCommandStack::addCommand(OdEdCommand* pCommand)
{
    if (!pCommand)
        throw OdError(eInvalidInput, OdString(L"null command"));
    const OdString groupName = pCommand->groupName();
    const OdString globalName = pCommand->globalName();
    if (groupName.isEmpty() || globalName.isEmpty())
        throw OdError(eInvalidInput, L"command \"" + globalName + L"\" of group \"" + groupName
                                         + L"\" needs a group and a global name");
    Group* pGroup = findGroup(groupName);
    if (pGroup) {
        const OdString localName = pCommand->localName();
        for (const OdEdCommandPtr& pOther : pGroup->commands) {
            if (sameName(pOther->globalName(), globalName)
                || sameName(pOther->localName(), localName))
                throw OdError(eAlreadyRegistered, groupName + L"." + globalName);
        }
    } else {
        m_groups.push_back(Group{groupName, {}});
        pGroup = &m_groups.back();
    }
    pGroup->commands.push_back(OdEdCommandPtr(pCommand));
}

OdEdCommandPtr OdEdCommandStack::lookupCmd(const OdString& name, int lookupFlags,
                                           const OdString& groupName) const
{
    for (const Group& group : m_groups) {
        if (!groupName.isEmpty() && !sameName(group.name, groupName))
            continue;
        for (const OdEdCommandPtr& pCommand : group.commands) {
            if (((lookupFlags & kGlobal) && sameName(pCommand->globalName(), name))
                || ((lookupFlags & kLocal) && sameName(pCommand->localName(), name)))
                return pCommand;
        }
    }
    return OdEdCommandPtr();
}

void OdEdCommandStack::removeCmd(const OdString& groupName, const OdString& globalName)
{
    Group* pGroup = findGroup(groupName);
    if (pGroup) {
        auto& commands = pGroup->commands;
        const auto found =
            std::find_if(commands.begin(), commands.end(), [&](const OdEdCommandPtr& pCommand) {
                return sameName(pCommand->globalName(), globalName);
            });
        if (found != commands.end()) {
            const OdEdCommandPtr pKeep = *found;   // released after the list is sound
            commands.erase(found);
            if (commands.empty())
                removeGroup(groupName);
            return;
        }
    }
    throw OdError(eNotRegistered, groupName + L"." + globalName);
}

void OdEdCommandStack::removeGroup(const OdString& groupName)
{
    const auto found =
        std::find_if(m_groups.begin(), m_groups.end(),
                     [&](const Group& group) { return sameName(group.name, groupName); });
    if (found == m_groups.end())
        return;
    const Group removed = *found;   // its commands go after the list is sound
    m_groups.erase(found);
}

std::vector<OdString> OdEdCommandStack::groupNames() const
{
    std::vector<OdString> names;
    for (const Group& group : m_groups)
        names.push_back(group.name);
    return names;
}

std::vector<OdEdCommandPtr> OdEdCommandStack::groupCommands(const OdString& groupName) const
{
    const Group* pGroup = findGroup(groupName);
    return pGroup ? pGroup->commands : std::vector<OdEdCommandPtr>();
}

void OdEdCommandStack::addReactor(OdEditorReactor* pReactor)
{
    if (pReactor && std::find(m_reactors.begin(), m_reactors.end(), pReactor) == m_reactors.end())
        m_reactors.push_back(pReactor);
}

void OdEdCommandStack::removeReactor(OdEditorReactor* pReactor)
{
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), pReactor),
                     m_reactors.end());
}

template <class Notify>
void OdEdCommandStack::fireReactors(Notify notify)
{
    // A copy to walk, checked against the live list at every turn: a
    // reactor removed meanwhile may already be gone.
    const std::vector<OdEditorReactor*> reactors = m_reactors;
    for (OdEditorReactor* pReactor : reactors) {
        if (std::find(m_reactors.begin(), m_reactors.end(), pReactor) != m_reactors.end())
            notify(pReactor);
    }
}

void OdEdCommandStack::executeCommand(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx)
{
    if (!pCommand)
        throw OdError(eInvalidInput, OdString(L"null command"));
    const OdEdCommandPtr pKeep(pCommand);   // a command may remove its own group
    const OdEditorImplPtr pEditor = odedEditor();
    // The host may let its reactors veto the command while they hear that
    // it starts.
    CTqRootExtension* pHook = pEditor.isNull() ? nullptr : GetTqRootExtension();
    const std::vector<OdEditorReactorPtr> reactors =
        pHook ? pEditor->reactors() : std::vector<OdEditorReactorPtr>();
    if (pHook)
        pHook->AllowVeto(reactors);
    if (!pEditor.isNull())
        pEditor->fire_commandWillStart(pCommand, pCmdCtx);
    const auto cancelled = [&] {
        if (!pEditor.isNull())
            pEditor->fire_commandCancelled(pCommand, pCmdCtx);
        fireReactors([&](OdEditorReactor* p) { p->commandCancelled(pCommand, pCmdCtx); });
    };
    if (pHook && pHook->IsVeto(reactors)) {
        fireReactors([&](OdEditorReactor* p) { p->commandWillStart(pCommand, pCmdCtx); });
        cancelled();
        throw OdEdCancel();
    }
    fireReactors([&](OdEditorReactor* p) { p->commandWillStart(pCommand, pCmdCtx); });
    try {
        pCommand->execute(pCmdCtx);
    } catch (const OdEdCancel&) {
        cancelled();
        throw;
    } catch (...) {
        if (!pEditor.isNull())
            pEditor->fire_commandFailed(pCommand, pCmdCtx);
        fireReactors([&](OdEditorReactor* p) { p->commandFailed(pCommand, pCmdCtx); });
        throw;
    }
    if (!pEditor.isNull())
        pEditor->fire_commandEnded(pCommand, pCmdCtx);
    fireReactors([&](OdEditorReactor* p) { p->commandEnded(pCommand, pCmdCtx); });
}

OdEdCommandStack* odedRegCmds()
{
    OdRxDictionary* pRegistry = odrxSysRegistry();
    if (!pRegistry)
        return nullptr;
    // The registry holds the stack; the pointer stays valid until kit stop.
    return OdEdCommandStack::cast(pRegistry->getAt(OdEd::kCommandStackKey)).get();
}

OdEdCommandPtr odedFireUnknownCommand(OdEdCommandStack* pStack, const OdString& commandName,
                                      OdEdCommandContext* pCmdCtx)
{
    if (!pStack)
        return OdEdCommandPtr();
    const OdEditorImplPtr pEditor = odedEditor();
    if (!pEditor.isNull())
        pEditor->fire_unknownCommand(commandName, pCmdCtx);
    return pStack->lookupCmd(commandName);
}
