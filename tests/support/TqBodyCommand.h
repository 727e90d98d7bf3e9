#pragma once

#include <kit/OdEdCommand.h>

#include <functional>
#include <utility>

// A command for tests: group and global name as given, the local name the
// global one without its leading underscore; running it runs the body the
// test gave.
class CTqBodyCommand : public OdEdCommand
{
public:
    void Init(const OdString& group, const OdString& global, std::function<void()> body)
    {
        m_group = group;
        m_global = global;
        m_body = std::move(body);
    }
    const OdString groupName() const override { return m_group; }
    const OdString globalName() const override { return m_global; }
    const OdString localName() const override { return m_global.mid(1); }
    void execute(OdEdCommandContext*) override { m_body(); }

private:
    OdString m_group;
    OdString m_global;
    std::function<void()> m_body;
};
