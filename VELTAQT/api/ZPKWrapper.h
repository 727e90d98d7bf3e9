#pragma once

#include <kit/TqExport.h>

#include <kernel/TqAPI.h>

class CTqDocument;

// The extension-interface object of one document, bound to its document
// while the document has a drawing. The LISP engine reaches the program
// through it.
// TODO(extension interface): the rest of the interface's operations.
// TODO(extension interface input): zpk_inputW and zpk_grreadW, answered by the
// document's input engine (GetInputZPK, GetGrReadZPK); the list builder and
// the string duplicator they use are CTqAPI's.
class TQ_EXPORT CZPKWrapper : public CTqAPI
{
public:
    // pDocument null: unbound.
    void SetDatabase(CTqDocument* pDocument) { m_pDocument = pDocument; }
    CTqDocument* GetDocument() const { return m_pDocument; }

    // Commands and prompts (ZPKWrapperCommands.cpp).
    int zpk_cmdW(zpk_resbufW* pList) override;
    int zpk_promptW(const wchar_t* text) override;
    // The file is loaded by the document's LISP engine, its name handed over
    // as a LISP string (ZPKWrapperCommands.cpp).
    int zpk_loadW(const wchar_t* fileName) override;
    // System variables by name (ZPKWrapperVariables.cpp).
    int zpk_getvarW(const wchar_t* name, zpk_resbufW* pResult) override;
    int zpk_setvarW(const wchar_t* name, const zpk_resbufW* pValue) override;
    // Units (ZPKWrapperUnits.cpp).
    int zpk_rtosW(double value, int mode, int precision, wchar_t* out,
                  unsigned long size) override;
    int zpk_angtosW(double angle, int mode, int precision, wchar_t* out,
                    unsigned long size) override;

private:
    CTqDocument* m_pDocument = nullptr;
};
