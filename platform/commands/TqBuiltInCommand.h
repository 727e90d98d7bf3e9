#pragma once

#include <kernel/TqCommand.h>

class CTqDocumentManager;

// A command of this module: its names and flags are given when it is made,
// and it belongs to the group of the commands built into the program.
class CTqBuiltInCommand : public CTqCommand
{
public:
    CTqBuiltInCommand(const OdChar* globalName, const OdChar* localName, OdInt32 flags);

    const OdString groupName() const override;
    const OdString globalName() const override { return m_globalName; }
    const OdString localName() const override { return m_localName; }
    OdInt32 flags() const override { return m_flags; }

protected:
    // The program's document manager; null while the program has none.
    static CTqDocumentManager* DocumentManager();

private:
    OdString m_globalName;
    OdString m_localName;
    OdInt32 m_flags;
};
