#pragma once

#include "TqExport.h"

#include "OdString.h"

// The kit's result codes. The numbers are part of the contract with drawing
// files, the host's message table and every caller that tests them; only the
// codes a caller names are listed, any other number is still a valid code.
enum OdResult
{
    eOk = 0,
    eMakeMeProxy = 1,
    eInvalidDrawing = 2,
    eNotImplementedYet = 3,
    eNotApplicable = 4,
    eInvalidInput = 5,
    eDuplicateKey = 7,
    eKeyNotFound = 8,
    eOutOfMemory = 9,
    eNullObjectId = 10,
    eWasErased = 12,
    eInvalidIndex = 20,
    eNoDatabase = 30,
    eInvalidExtents = 35,
    eNotThatKindOfClass = 40,
    eUnsupportedDwgVersion = 42,
    eEndOfFile = 46,
    eFileExists = 47,
    eCantOpenFile = 48,
    eFileCloseError = 49,
    eFileWriteError = 50,
    eNoFileName = 51,
    eFilerError = 52,
    eFileAccessErr = 53,
    eFileNotFound = 57,
    eUnknownFileType = 58,
    eDwgNotRecoverable = 77,
    eInvalidSysvarValue = 100,
    eBuildingFailed = 126,
    eIteratorDone = 129,
    eWriteBlockFailed = 209,
    eNullExtents = 212,
    eInvalidUndoRecord = 213,
    eNothingToUndo = 216,
    eNothingToRedo = 217,
    eNotRegistered = 255,
    eFileOpenCancelled = 293,
    eDecryptionError = 306,
    eInvalidPassword = 308,
    eUnsupportedFileFormat = 309,
    eAlreadyRegistered = 313,
    eTxError = 447,
};

// The kit's own English text of a result code, used when no host supplies a
// message table; an unknown code gets a text that names its number.
TQ_EXPORT OdString odResultDefaultText(OdResult code);
