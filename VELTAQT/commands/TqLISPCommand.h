#pragma once

#include <kit/TqExport.h>

#include <kernel/TqCommand.h>
#include <kernel/TqString.h>

#include <kit/OdSmartPtr.h>

class CTqCommandContext;
class CTqLISPKernelImpl;

// A command defined by a LISP program (a "C:" function), registered in its
// document's LISP group of the kit's command stack. Running it evaluates
// "(C:<name>)" through the document's current parser, so it runs as if the
// call had been typed.
class TQ_EXPORT CTqLISPCommand : public CTqCommand
{
public:
    // Runs transparently (bit 0); the rest as the engine's commands carry.
    static constexpr OdInt32 kFlags = 0x1000803;

    // name is stored as given; the bridge upper-cases it.
    static OdSmartPtr<CTqLISPCommand> createObject(const CTqString& name, short type,
                                                   CTqLISPKernelImpl* pBridge);

    const OdString groupName() const override;
    const OdString globalName() const override { return m_name; }
    const OdString localName() const override { return m_name; }
    OdInt32 flags() const override { return kFlags; }
    // Raises a cancelled run as the kit's OdEdCancel and a failed one as an
    // OdError, so that the command boundary reports it.
    void execute(OdEdCommandContext* pCmdCtx) override;

    // 5100 done, -5002 cancelled, -5001 failed.
    int Execute(CTqCommandContext* pContext);
    // Opens the help topic numbered by the help key (0, the index, when the
    // key is no number).
    void Help();

    short GetType() const { return m_nType; }
    const CTqString& GetHelpFile() const { return m_helpFile; }
    const CTqString& GetHelpKey() const { return m_helpKey; }
    void SetHelpInfo(const CTqString& helpFile, const CTqString& helpKey);

protected:
    CTqLISPCommand() = default;

private:
    CTqString m_name;
    short m_nType = 0;
    CTqString m_helpFile;
    CTqString m_helpKey;
    CTqLISPKernelImpl* m_pBridge = nullptr;    // the document's; outlives its commands
};
