#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>
#include <kernel/TqUserIO.h>
#include <kit/OdCodePageId.h>
#include <kit/OdTypes.h>

#include <vector>

// The program's open, save and folder dialogs. Outside tests each request is
// a modal QFileDialog; while the kernel's CTqModalScript is scripted it shows
// nothing and takes the next queued file-dialog answer (chosen names and a
// status), so an automated run never waits and an unexpected dialog fails
// the test with its title. GUI thread only.
//
// Arguments of both requests, in order:
//   pRetVal          out: how the request ended (may be null)
//   pResult(s)       out: the chosen name, or the list the names are
//                    appended to; null is an error
//   nDialogId        the caller's number for this dialog: a request with
//                    the same number starts in the folder of its last choice
//   type             open, save or folder
//   caption          the dialog's title
//   defaultExtension added (with its dot) to a name saved without one,
//                    unless kFileNameAnyExtension
//   filter           "Description|*.a;*.b|..." pairs, Qt's "Text (*.a);;...",
//                    or bare extensions "dwg;dxf"; empty: every file
//   initialName      the file or folder the dialog starts on; empty: the
//                    folder of the last choice
//   pFilterIndex     in: the filter shown first; out: the one chosen (may be
//                    null)
//   pChosenFilter    out: the chosen filter's text (may be null)
//   flags            CTqUserIO::_FileNameFlags bits
//   ppCodePage       the caller's code-page choice; these dialogs offer none
//                    and leave it unchanged (may be null)
// Status: kDone with a name, kCancelled when the user cancelled, kError for
// a null result.
class TQ_EXPORT CTqFileDialog
{
public:
    static constexpr int kDone = 5100;
    static constexpr int kError = -5001;
    static constexpr int kCancelled = -5002;

    // Start and end of the library's use (kit start and stop): Destroy
    // forgets the folders remembered per dialog number.
    static void Create();
    static void Destroy();
    static bool IsCreated();

    static int GetFileName(CTqUserIO::_FileNameRetVal* pRetVal, CTqString* pResult,
                           OdInt64 nDialogId, CTqUserIO::_FileNameType type,
                           const CTqString& caption, const CTqString& defaultExtension,
                           const CTqString& filter, const CTqString& initialName,
                           int* pFilterIndex, CTqString* pChosenFilter,
                           CTqUserIO::_FileNameFlags flags, OdCodePageId** ppCodePage);
    // Several existing files (an open dialog); the other types choose one.
    static int GetFileNames(CTqUserIO::_FileNameRetVal* pRetVal,
                            std::vector<CTqString>* pResults, OdInt64 nDialogId,
                            CTqUserIO::_FileNameType type, const CTqString& caption,
                            const CTqString& defaultExtension, const CTqString& filter,
                            const CTqString& initialName, int* pFilterIndex,
                            CTqString* pChosenFilter, CTqUserIO::_FileNameFlags flags,
                            OdCodePageId** ppCodePage);

    // The filter as QFileDialog takes it ("A (*.a *.b);;B (*.c)").
    static QString ToQtFilter(const QString& filter);
};
