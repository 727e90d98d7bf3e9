#pragma once

#include <kit/TqExport.h>

#include <QString>

class CTqLISP;

// The LISP engine library, opened by file name from the module folder (the
// application folder unless one is given): it makes and takes back the
// engine instances of the documents. The engine is optional: without the
// library no document gets one. The program makes one module at start-up;
// the operations are virtual so that a test can hand out an engine of its
// own.
class TQ_EXPORT CTqLISPModule
{
public:
    static constexpr const wchar_t* kLibraryName = L"libTQLISP.so";

    // folder empty: the application folder at the time of loading.
    explicit CTqLISPModule(const QString& folder = QString());
    virtual ~CTqLISPModule();
    CTqLISPModule(const CTqLISPModule&) = delete;
    CTqLISPModule& operator=(const CTqLISPModule&) = delete;

    // Whether the engine library could be opened.
    virtual bool Load();
    // Closes the library when it is open. Every engine must have gone back
    // first: their code lives in it.
    virtual void Unload();
    // A new engine from the library's "CreateTqLISP", or null when the
    // library or the function is missing.
    virtual CTqLISP* CreateTqLISP();
    // Gives an engine back to the library's "DeleteTqLISP"; nothing when it
    // is missing.
    virtual void ReleaseTqLISP(CTqLISP* pEngine);
    // A library's handle, or null. An absolute name is opened as given: an
    // add-on asking for a library by its path knows where it is. A relative
    // name is taken inside the module folder and must stay there, so
    // "../" cannot reach a library elsewhere.
    virtual void* LoadLibraryInternal(const wchar_t* name);

    bool IsLoaded() const { return m_hLibrary != nullptr; }
    QString GetFolder() const;

protected:
    // Opens the library at path; null when it cannot be opened.
    virtual void* OpenLibrary(const QString& path);

private:
    void* Symbol(const char* name) const;

    QString m_folder;
    void* m_hLibrary = nullptr;
};
