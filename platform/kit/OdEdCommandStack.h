#pragma once

#include "TqExport.h"

#include "OdEdCommand.h"
#include "OdRxObject.h"
#include "OdString.h"

#include <vector>

class OdEdCommandContext;
class OdEditorReactor;

namespace OdEd
{
// Key of the kit's command stack in odrxSysRegistry().
constexpr const OdChar* kCommandStackKey = L"OdEdCommandStack";
} // namespace OdEd

// The program's registry of commands, by group. Group and command names
// compare without regard to case; groups and the commands in a group keep
// the order they were added in, and look-ups search them in that order.
class TQ_EXPORT OdEdCommandStack : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdEdCommandStack);

public:
    // Which names lookupCmd compares.
    enum LookupFlags
    {
        kGlobal = 1,
        kLocal = 2,
        kGlobalOrLocal = kGlobal | kLocal,
    };

    // Throws OdError eInvalidInput for null or a command without group or
    // global name, eAlreadyRegistered when its group already has a command
    // of that global or local name.
    void addCommand(OdEdCommand* pCommand);
    // The first command with that name, in groupName only when it is given;
    // null when none.
    OdEdCommandPtr lookupCmd(const OdString& name, int lookupFlags = kGlobalOrLocal,
                             const OdString& groupName = OdString::kEmpty) const;
    // Throws OdError eNotRegistered when the group has no command of that
    // global name.
    void removeCmd(const OdString& groupName, const OdString& globalName);
    // Drops the group with its commands; a group that is not there is
    // already gone, which is no error.
    void removeGroup(const OdString& groupName);

    std::vector<OdString> groupNames() const;
    std::vector<OdEdCommandPtr> groupCommands(const OdString& groupName) const;

    // Runs the command and tells the editor's reactors (odedEditor(), when
    // there is one), then the stack's own: commandWillStart, then
    // commandEnded, commandCancelled (OdEdCancel) or commandFailed (any
    // other exception, which is passed on like the cancel). With a root hook
    // installed the editor's reactors may veto the command while they hear
    // that it starts: it is then not run, the reactors hear it was cancelled
    // and OdEdCancel is thrown.
    void executeCommand(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx);

    // Reactors that hear only of the commands the stack runs, in
    // registration order; a reactor is registered at most once and null is
    // ignored. Not owned: a reactor leaves before it goes. One removed while
    // the others are being told (a command that closes a document takes
    // its reactor away) hears nothing more.
    void addReactor(OdEditorReactor* pReactor);
    void removeReactor(OdEditorReactor* pReactor);

private:
    struct Group
    {
        OdString name;
        std::vector<OdEdCommandPtr> commands;
    };

    Group* findGroup(const OdString& groupName);
    const Group* findGroup(const OdString& groupName) const;

    // Calls notify(reactor) for each of the stack's reactors still
    // registered when its turn comes.
    template <class Notify>
    void fireReactors(Notify notify);

    std::vector<Group> m_groups;
    std::vector<OdEditorReactor*> m_reactors;
};

using OdEdCommandStackPtr = OdSmartPtr<OdEdCommandStack>;

// The kit's command stack; null while the kit is stopped.
TQ_EXPORT OdEdCommandStack* odedRegCmds();

// Tells the editor's reactors (odedEditor(), when there is one) that no
// command has the name, then looks it up again in pStack: the command a
// reactor registered meanwhile, else null. Null also without a stack.
TQ_EXPORT OdEdCommandPtr odedFireUnknownCommand(OdEdCommandStack* pStack, const OdString& commandName,
                                      OdEdCommandContext* pCmdCtx);
