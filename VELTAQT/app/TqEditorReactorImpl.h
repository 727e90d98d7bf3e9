#pragma once

#include <kernel/TqModule.h>

class OdDbDatabase;
class OdString;

// The application's own observer of the drawing kit's editor. The services
// hub holds the one instance and adds it to the program's editor at kit
// start. For now it answers one notification; the others keep the kit's
// do-nothing defaults until the parts of the program that follow them exist.
class CTqEditorReactorImpl : public CTqEditorReactor
{
public:
    // A drawing file was read into pDb: its per-drawing variables start
    // again from the defaults of the file's unit system, whatever the
    // database held before. Databases the program did not make have none.
    void dwgFileOpened(OdDbDatabase* pDb, const OdString& fileName) override;
};
