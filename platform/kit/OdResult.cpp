#include "OdResult.h"

namespace {

struct ResultText
{
    OdResult code;
    const OdChar* text;
};

// The English texts the host's message table also starts from, so a message
// reads the same whether or not a host has been registered.
constexpr ResultText kResultTexts[] = {
    {eOk, L"No error"},
    {eMakeMeProxy, L"Make me proxy"},
    {eInvalidDrawing, L"Invalid Drawing"},
    {eNotImplementedYet, L"Not implemented yet"},
    {eNotApplicable, L"Not applicable"},
    {eInvalidInput, L"Invalid input"},
    {eDuplicateKey, L"Duplicate key"},
    {eOutOfMemory, L"Out of memory"},
    {eNullObjectId, L"Null object id"},
    {eWasErased, L"Object was erased"},
    {eInvalidIndex, L"Invalid index"},
    {eKeyNotFound, L"Key not found"},
    {eNoDatabase, L"No database"},
    {eInvalidExtents, L"Invalid extents"},
    {eNotThatKindOfClass, L"Not that kind of class"},
    {eUnsupportedDwgVersion, L"Unsupported drawing file version"},
    {eEndOfFile, L"End of file"},
    {eFileExists, L"File exists"},
    {eCantOpenFile, L"Can't open file"},
    {eFileCloseError, L"File close error"},
    {eFileWriteError, L"File write error"},
    {eNoFileName, L"No filename"},
    {eFilerError, L"Filer error"},
    {eFileAccessErr, L"File access error"},
    {eFileNotFound, L"File not found"},
    {eUnknownFileType, L"Unknown File Type"},
    {eDwgNotRecoverable, L"Dwg file not recoverable"},
    {eInvalidSysvarValue, L"Invalid system variable value"},
    {eBuildingFailed, L"Building the object failed"},
    {eIteratorDone, L"The iterator is past its last entry"},
    {eWriteBlockFailed, L"Write block failed"},
    {eNullExtents, L"Null extents"},
    {eInvalidUndoRecord, L"Invalid undo record"},
    {eNothingToUndo, L"Nothing to undo"},
    {eNothingToRedo, L"Nothing to redo"},
    {eNotRegistered, L"Class not registered"},
    {eFileOpenCancelled, L"File open cancelled"},
    {eDecryptionError, L"Dwg file is encrypted"},
    {eInvalidPassword, L"Invalid password"},
    {eUnsupportedFileFormat, L"Unsupported file format"},
    {eAlreadyRegistered, L"Class already registered"},
    {eTxError, L"Tx application error"},
};

} // namespace

OdString odResultDefaultText(OdResult code)
{
    for (const ResultText& row : kResultTexts) {
        if (row.code == code)
            return OdString(row.text);
    }
    OdString text;
    text.format(L"Error code %d", static_cast<int>(code));
    return text;
}
