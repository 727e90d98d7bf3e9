#pragma once

#include <kernel/TqModule.h>

class CTqDatabase;
class OdDbDatabase;
class OdString;

// The application's own observer of the drawing kit's editor. The services
// hub holds the one instance and adds it to the program's editor at kit
// start. It answers a drawing read from a file and the attaches of external
// references; the others keep the kit's do-nothing defaults.
class CTqEditorReactorImpl : public CTqEditorReactor
{
public:
    // A drawing file was read into pDb: its per-drawing variables start
    // again from the defaults of the file's unit system, whatever the
    // database held before. Databases the program did not make have none.
    void dwgFileOpened(OdDbDatabase* pDb, const OdString& fileName) override;

    // External-reference attaches nest; the outermost one names the root
    // drawing, which the file search uses to find the files a reference
    // refers to relative to the drawing that references them.
    void beginAttach(OdDbDatabase* pToDb, const OdString& pathName,
                     OdDbDatabase* pFromDb) override;
    void abortAttach(OdDbDatabase* pFromDb) override;
    void endAttach(OdDbDatabase* pToDb) override;
    // The root while an attach is under way, else null (also when the root
    // is not a program drawing). Not owned.
    CTqDatabase* GetXrefRootDatabase() const { return m_pXrefRoot; }

private:
    CTqDatabase* m_pXrefRoot = nullptr;
    int m_nAttachDepth = 0;
};
