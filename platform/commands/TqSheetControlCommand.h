#pragma once

#include "TqDrawingCommand.h"

#include <kit/TqExport.h>

#include <QString>

// SHEET_CONTROL: what the sheet tabs ask of a drawing's layouts, one option
// and its arguments per run, each a string:
//   ACTIVATE name                makes the layout current;
//   NEW name                     adds an empty sheet, last among the tabs;
//   TEMPLATE name                copies a sheet of a drawing chosen in the
//                                file dialog (its sheet of that name, else
//                                its first) into this one under name;
//   DELETE name                  deletes a sheet with everything on it;
//   COPY source name position    copies a sheet under name to position;
//   WITHCFGCOPY source name pos. the same, and the source's kept print
//                                configuration with it;
//   TABORDER name position       moves a sheet to position.
// Positions are tab indices: the model tab is 0, the sheets 1, 2, 3 ...
// The model layout is never deleted, copied or moved. An unknown layout, a
// name that is taken or cannot name a layout, and a position outside the
// sheets are refused with a message; the command then fails and the
// drawing is as it was.
class TQ_EXPORT CTqSheetControlCommand : public CTqDrawingCommand
{
public:
    CTqSheetControlCommand();

    // Whether name can name a new layout: not empty, at most 255
    // characters, no blank at either end, none of <>/\":;?*|,=` and no
    // control character.
    static bool IsValidLayoutName(const QString& name);

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;

private:
    static void Activate(OdDbUserIO* pIO, OdDbDatabase* pDb);
    static void New(OdDbUserIO* pIO, OdDbDatabase* pDb);
    static void FromTemplate(OdDbUserIO* pIO, OdDbDatabase* pDb);
    static void Delete(OdDbUserIO* pIO, OdDbDatabase* pDb);
    static void Copy(OdDbUserIO* pIO, OdDbDatabase* pDb, bool bWithConfiguration);
    static void TabOrder(OdDbUserIO* pIO, OdDbDatabase* pDb);

    // Says text and fails the command; nothing has changed yet.
    [[noreturn]] static void Refuse(OdDbUserIO* pIO, const QString& text);
    // What is refused when a sheet is not there, for its message.
    enum class Action { Delete, Copy, Move };
    // The id of the sheet named name (letter case ignored); refuses the
    // model layout and a name no layout has.
    static OdDbObjectId SheetNamed(OdDbUserIO* pIO, OdDbDatabase* pDb, const QString& name,
                                   Action action);
    // Refuses a name that cannot name a new layout or is taken.
    static void CheckNewName(OdDbUserIO* pIO, OdDbDatabase* pDb, const QString& name);
    // A tab index from lowest to highest; anything else is refused.
    static int Position(OdDbUserIO* pIO, const QString& text, int lowest, int highest);
    // The template file: from the file dialog while FILEDIA is on and a
    // person can answer, else typed. Empty when none was given.
    static QString AskTemplateFile(OdDbUserIO* pIO);
};
