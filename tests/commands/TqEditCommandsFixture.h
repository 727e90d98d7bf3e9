#pragma once

#include "support/TqUndoTestDrawing.h"

#include <kit/OdDbEntity.h>
#include <kit/OdDbObjectId.h>
#include <kit/OdGePoint3d.h>

#include <QString>
#include <QStringList>

// A drawing in a running document with the program's built-in commands,
// the drawing and editing commands among them, and a view to select in:
// 400 x 300 pixels, one drawing unit a pixel around (50, 5). A test types
// whole command lines, answers included ("MOVE\nALL\n\n0,0\n5,5\n"), and
// reads the drawing and the lines the commands and the input wrote.
class TqEditCommandsFixture : public TqUndoTestDrawing
{
protected:
    void SetUp() override;

    // Entities added to model space, outside any command.
    OdDbObjectId AddLine(double x1, double y1, double x2, double y2,
                         const wchar_t* layer = L"0");
    OdDbObjectId AddCircle(double x, double y, double radius, const wchar_t* layer = L"0");
    // Adds the entity, made by the test, to model space.
    OdDbObjectId AddEntity(OdDbEntity* pEntity);
    // A layer with continuous lines, colour 7.
    void AddLayer(const wchar_t* name, bool bLocked = false);

    // The entity as text: "LINE 0,0 10,0", "CIRCLE 30,0 r2", "ERASED"; the
    // kind's name for other kinds. Numbers are rounded to nine decimals.
    static QString Describe(const OdDbObjectId& id);
    // Every entity of model space that is not erased, described, in order.
    QStringList ModelSpace() const;

    // The lines the commands wrote since the last call: their output,
    // which every output device hears.
    QStringList TakeLines();
    // What the input engine wrote on the command line since the last call,
    // prompts and the echo of answers left out ("2 found", its refusals),
    // without the leading line feed.
    QStringList TakeEngineLines();
    // Whether the last command ended and left nothing running.
    bool Idle() const;

    void SetHeader(const wchar_t* name, OdInt16 value);
};
