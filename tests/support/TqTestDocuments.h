#pragma once

#include <documents/TqDocumentImpl.h>
#include <documents/TqDocumentManagerImpl.h>
#include <input/TqUserIOImpl.h>

#include <kernel/TqDatabase.h>

// Makes an open document the way opening a drawing will: the manager makes
// it (numbered, listed), the drawing is attached when one is given, and it
// becomes the active document when asked. No file is read. For the test
// executables that link the shell.
inline CTqDocumentImpl* TqMakeTestDocument(CTqDocumentManagerImpl& manager,
                                           const CTqDatabasePtr& pDb = CTqDatabasePtr(),
                                           bool bActivate = true)
{
    CTqDocumentImpl* pDocument = manager.CreateDocument();
    if (pDb)
        pDocument->AttachDatabase(pDb);
    if (bActivate)
        manager.SetActiveDocument(static_cast<CTqDocument*>(pDocument));
    return pDocument;
}
