#pragma once

#include "TqBuiltInCommand.h"

#include <kit/OdSmartPtr.h>

#include <QString>

#include <vector>

class CTqDatabase;
class CTqDocument;
class CTqFileData;

// What the drawing-file commands share: the document and drawing they work
// on, asking for file names, saving and the question before a changed
// drawing is closed.
class CTqFileCommand : public CTqBuiltInCommand
{
public:
    // Command flag: the command runs when no document is open.
    static constexpr OdInt32 kRunsWithoutDocument = 0x40000000;

    using CTqBuiltInCommand::CTqBuiltInCommand;

    // How the question "Save changes to ...?" ended.
    enum class Answer { Saved, Discarded, Cancelled };

protected:
    // The document the command runs in: the one whose input runs it, else
    // the active one; null when none is open.
    static CTqDocument* CommandDocument();
    static CTqDatabase* DatabaseOf(const CTqDocument* pDocument);
    // The open documents in opening order, each held for the caller: a
    // save or a close may change the manager's list meanwhile.
    static std::vector<OdSmartPtr<CTqDocument>> OpenDocuments();

    // Asks for a file name: in the file dialog while FILEDIA is on (or no
    // drawing is open), else typed at the command line, where "~" opens the
    // dialog; the caption is the prompt and initialName the default. False
    // when the user cancelled or gave no name. bSave: a name to write.
    // With pVersion (a save), the dialog offers a file type per version
    // and the typed form says the version *pVersion and takes a version's
    // keyword (R12, 2000 ... 2018) before the name, setting *pVersion.
    static bool AskFileName(bool bSave, const QString& caption, const QString& initialName,
                            QString& path, QString& chosenFilter, int* pVersion = nullptr);
    // How a save ended. A failure has been reported to the user already.
    enum class SaveResult { Saved, Cancelled, Failed };
    // Saves the drawing under its own name, or asks for one when it has
    // none (or bAskName).
    static SaveResult SaveDrawing(CTqDatabase* pDb, bool bAskName);
    // Ends the command as the save ended: nothing when it saved, a cancel
    // when the user gave no name, a failed command when nothing was written,
    // so that a script or LISP program that asked does not go on as if the
    // drawing were on disk.
    static void EndAsSaved(SaveResult result);
    // Asks whether a changed drawing is saved before it goes; a drawing
    // without changes is Discarded without a question.
    static Answer SaveChangesBeforeClosing(CTqDocument* pDocument);
    // Closes the document once the command that asked has ended: a document
    // cannot go while its own command still runs. The input still waiting
    // in the closing document (the rest of a script that closes its drawing)
    // goes on in the drawing that is active once it has gone, as it goes on
    // in a drawing a script opens; with none left it is dropped.
    static void CloseWhenIdle(CTqDocument* pDocument);

    // A new drawing from the template at templatePath (empty, or a file
    // that cannot be read: the drawing of no template) in the units
    // MEASUREINIT gives, made the active one; says so on the command line
    // when none could be made.
    static void NewDrawingFrom(const QString& templatePath);

    static void WriteLine(const QString& text);
    static QString Text(const char* text);
};
