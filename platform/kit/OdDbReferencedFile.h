#pragma once

#include "OdDbBaseHostAppServices.h"
#include "OdString.h"

class OdDbDatabase;

// Where the file a drawing refers to (an external reference, an image, an
// underlay) is: an existing file named by its full path is that file; a
// relative name is looked for beside the drawing's own file first; then
// wherever the drawing's host services find it (the name as given, their
// support folders). The full path of an existing file, or empty.
OdString odDbFindReferencedFile(const OdString& name, OdDbDatabase* pDb,
                                OdDbBaseHostAppServices::FindFileHint hint);
