#pragma once

#include <kit/TqExport.h>

#include <kernel/TqLISPKernel.h>
#include <kernel/TqResult.h>
#include <kernel/TqString.h>

#include <kit/OdResBuf.h>

class CTqAPI;
class CTqDocument;
class CTqLISPCommand;
class CTqLISPModule;

// The bridge between one document and its LISP engine instance. The
// document evaluates through it; the engine calls back through its
// CTqLISPKernel side to define commands and reach the program. The engine
// is made once the document has its first drawing and goes back to the
// module that made it when the bridge goes. Without the engine library
// every LISP operation of the document does nothing.
class TQ_EXPORT CTqLISPKernelImpl : public CTqLISPKernel
{
public:
    explicit CTqLISPKernelImpl(CTqDocument* pDocument) : m_pDocument(pDocument) {}
    ~CTqLISPKernelImpl() override;
    CTqLISPKernelImpl(const CTqLISPKernelImpl&) = delete;
    CTqLISPKernelImpl& operator=(const CTqLISPKernelImpl&) = delete;

    // Keeps pApi and asks the program's LISP module for an engine, which is
    // initialised with this bridge.
    void InitializeLISP(CTqAPI* pApi) override;
    // The engine's start-up work for a new drawing.
    void RunStartup();
    void UninitializeLISP() override;
    // Evaluates expression in the engine; pResult gets the value when
    // bWanted, and a -5001 or -5002 item when the evaluation failed or was
    // cancelled. Without an engine pResult is left as it is. With pPrinted
    // (and no value wanted) the value comes back as the engine prints it:
    // empty for the quiet value and after a failure or a cancel.
    void ExecuteLISP(const CTqString& expression, OdResBufPtr& pResult, bool bWanted,
                     CTqString* pPrinted = nullptr);
    // How the last evaluation ended: 5100, -5001 failed or -5002 cancelled.
    // The command parser turns a cancelled evaluation into a plain end, so a
    // command defined in LISP reads its own outcome here.
    int GetLastOutcome() const { return m_nLastOutcome; }
    void ClearLastOutcome() { m_nLastOutcome = TqResult::kSuccess; }

    bool IsInitialized() const { return m_pApi != nullptr; }
    // How often it was initialised; a second drawing must not start it again.
    int InitializationCount() const { return m_nInitializations; }
    CTqDocument* GetDocument() const { return m_pDocument; }
    // The LISP command of the document's group with that global or local
    // name; null when there is none.
    CTqLISPCommand* FindLISPCommand(const CTqString& name) const;

    // CTqLISPKernel
    int ZVCO_SetCommandState(const wchar_t* name, short state) override;
    int ZVCO_RegisterCmd(const wchar_t* name, short type) override;
    int ZVCO_UnregisterCmd(const wchar_t* name) override;
    int ZVCO_SetExtCmdHelp(const wchar_t* name, const wchar_t* helpFile,
                           const wchar_t* helpKey) override;
    void* LoadLib(const wchar_t* name) override;
    short GetZVERRNO() override;
    void SetZVERRNO(short value) override;
    CTqLISP* GetTqLisp() override { return m_pEngine; }
    CTqAPI* GetTqAPI() override { return m_pApi; }
    // Lets the pending events through, the user's input held off but for
    // Esc and Ctrl+C, which break the evaluation off; then asks the system
    // services whether the user broke it off.
    bool PollUserBreak() override;

private:
    CTqDocument* m_pDocument;                // not owned
    CTqAPI* m_pApi = nullptr;                // the document's; not owned
    CTqLISP* m_pEngine = nullptr;            // owned through m_pModule
    CTqLISPModule* m_pModule = nullptr;      // the module that made the engine
    int m_nInitializations = 0;
    int m_nLastOutcome = TqResult::kSuccess;
};
