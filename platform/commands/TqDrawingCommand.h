#pragma once

#include <kit/OdDbObjectId.h>
#include <kit/OdEdCommand.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdResBuf.h>
#include <kit/OdString.h>

class OdDbDatabase;
class OdDbEntity;
class OdDbUserIO;
class OdEdUserIO;

// A drawing or editing command of the command module. It works only
// through what every command is given, the document's user input
// (OdDbUserIO) and its database, and through the kit: the drawing's view
// follows what it changes by itself, and whoever runs it (the command line,
// a script, LISP's command) opens one undo group for the run, named after
// the command.
class CTqDrawingCommand : public OdEdCommand
{
public:
    // The command stack's group of these commands, named after the module
    // they belong to.
    static OdString GroupName();

    // name without the "_": "LINE" is "_LINE" globally and "LINE" locally.
    explicit CTqDrawingCommand(const OdChar* name, OdInt32 flags = kNoFlags);

    const OdString groupName() const override { return GroupName(); }
    const OdString globalName() const override { return L"_" + m_name; }
    const OdString localName() const override { return m_name; }
    OdInt32 flags() const override { return m_flags; }
    // Refuses to run without a drawing or without drawing input
    // (OdError(eNoDatabase) naming the command), then Run.
    void execute(OdEdCommandContext* pCmdCtx) final;

    // Gives the entity the drawing's current layer and linetype (CLAYER,
    // CELTYPE; colour by layer) and adds it to the current space. The
    // drawing holds it afterwards.
    static OdDbObjectId AddEntity(OdDbDatabase* pDb, OdDbEntity* pEntity);
    // A variable by name (the drawing's or the program's); null when there
    // is none or it cannot be read.
    static OdResBufPtr Variable(OdDbDatabase* pDb, const OdString& name);
    static double RealVariable(OdDbDatabase* pDb, const OdString& name, double fallback);
    // Sets a variable by name; false, with nothing changed, when it is
    // unknown or refuses the value.
    static bool SetRealVariable(OdDbDatabase* pDb, const OdString& name, double value);
    static bool SetIntVariable(OdDbDatabase* pDb, const OdString& name, OdInt16 value);
    // A length, a point and an angle (radians) as the command line shows
    // them, in the drawing's units (LUNITS/LUPREC, AUNITS/AUPREC).
    static OdString FormatDistance(OdDbDatabase* pDb, double value);
    static OdString FormatPoint(OdDbDatabase* pDb, const OdGePoint3d& point);
    static OdString FormatAngle(OdDbDatabase* pDb, double radians);
    // A line of its own on the command line: the input writes exactly what
    // it is given, and the prompts before and after start their own lines.
    static void PutLine(OdEdUserIO* pIO, const OdString& text);

    // The circle in the XY plane through three points (at the first one's
    // elevation); false when they lie on one line.
    static bool CircleThrough(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c,
                              OdGePoint3d& center, double& radius);

protected:
    // The command's work, with the input and drawing it was given.
    virtual void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) = 0;

private:
    OdString m_name;
    OdInt32 m_flags;
};
