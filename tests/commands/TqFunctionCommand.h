#pragma once

#include <kit/OdEdCommand.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdRxObjectImpl.h>

#include <functional>
#include <utility>

// A command that exists only in a test: its body is a function the test
// gives. Added with TqAddFunctionCommand, removed with its group.
class CTqFunctionCommand : public OdEdCommand
{
public:
    using Body = std::function<void(OdEdCommandContext*)>;

    CTqFunctionCommand(OdString group, OdString name, Body body, OdInt32 flags = 0)
        : m_group(std::move(group)), m_name(std::move(name)), m_body(std::move(body)),
          m_flags(flags)
    {
    }

    const OdString groupName() const override { return m_group; }
    const OdString globalName() const override { return m_name; }
    OdInt32 flags() const override { return m_flags; }
    void execute(OdEdCommandContext* pCmdCtx) override { m_body(pCmdCtx); }

private:
    OdString m_group;
    OdString m_name;
    Body m_body;
    OdInt32 m_flags;
};

inline void TqAddFunctionCommand(const OdString& group, const OdString& name,
                             CTqFunctionCommand::Body body)
{
    odedRegCmds()->addCommand(
        OdRxObjectImpl<CTqFunctionCommand>::createObject(group, name, std::move(body)).get());
}
