#include "TqDocInitCommand.h"

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqDocumentRequest.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdError.h>

namespace {

constexpr int kOpenByPath = 41;
constexpr int kNewDrawing = 42;
constexpr int kReadIntoDocument = 43;
constexpr int kMakeIntoDocument = 44;
constexpr int kOpenFlagRecover = 1;
constexpr int kOpenFlagReadOnly = 2;

// Reads the values of the command from the parser that runs it.
class ValueReader
{
public:
    explicit ValueReader(CTqExpressionParser* pParser) : m_pParser(pParser) {}

    int Integer()
    {
        const OdResBufPtr pValue = Take();
        if (pValue->restype() != OdResBuf::kRtInt16 && pValue->restype() != OdResBuf::kRtInt32)
            throw OdError(eInvalidInput, OD_T("._DOCINIT: a number was expected"));
        return pValue->getInt32();
    }

    OdString Text()
    {
        const OdResBufPtr pValue = Take();
        if (pValue->restype() != OdResBuf::kRtString)
            throw OdError(eInvalidInput, OD_T("._DOCINIT: a text was expected"));
        return pValue->getString();
    }

    // The next value when it is a text; the input is left as it is
    // otherwise.
    bool OptionalText(OdString& text)
    {
        const OdResBufPtr pNext = m_pParser->GetBuffer();
        if (pNext.isNull() || pNext->restype() != OdResBuf::kRtString)
            return false;
        text = Text();
        return true;
    }

private:
    OdResBufPtr Take()
    {
        OdResBufPtr pValue;
        if (!m_pParser->GetToken(pValue) || pValue.isNull())
            throw OdError(eInvalidInput, OD_T("._DOCINIT: its values are missing"));
        return pValue;
    }

    CTqExpressionParser* m_pParser;
};

constexpr OdInt32 kNoEchoNoHistory = 0x800000;
constexpr OdInt32 kSilent = 0x10000000;
// The command parser runs the drawing's start-up once this command ended
// without a cancel.
constexpr OdInt32 kDocumentStartup = static_cast<OdInt32>(0x80000000u);

} // namespace

CTqDocInitCommand::CTqDocInitCommand()
    : CTqBuiltInCommand(OD_T("_DOCINIT"), OD_T("DOCINIT"),
                        kNoEchoNoHistory | kSilent | kDocumentStartup)
{
}

void CTqDocInitCommand::execute(OdEdCommandContext* /*pCmdCtx*/)
{
    CTqExpressionParser* pParser = CTqExpressionParser::GetStaticExpressionParser();
    CTqDocumentManager* pManager = DocumentManager();
    if (!pParser || !pManager)
        throw OdError(eInvalidInput, OD_T("._DOCINIT runs only as a document's first command"));
    CTqDocument* pDocument = pParser->GetTqDocument();
    if (!pDocument)
        throw OdError(eInvalidInput, OD_T("._DOCINIT: no document to start"));

    ValueReader values(pParser);
    const int mode = values.Integer();
    CTqDocumentRequest request;
    request.pDocument = pDocument;
    request.documentNumber = values.Integer();
    request.passThrough = values.Integer();

    if (mode == kOpenByPath) {
        const int codePage = values.Integer();
        request.mode = kReadIntoDocument;
        request.flags = values.Integer();
        const OdString password = values.Text();
        values.Text();
        const OdString path = values.Text();
        request.placeholder = static_cast<OdUInt8>(values.Integer());
        OdCodePageId page = static_cast<OdCodePageId>(codePage);
        pManager->OpenDocument(path, codePage < 0 ? nullptr : &page,
                               reinterpret_cast<unsigned long>(&request), password);
    } else if (mode == kNewDrawing) {
        values.Integer();
        request.mode = kMakeIntoDocument;
        request.flags = values.Integer();
        const OdString text = values.Text();
        const OdString fileName = values.Text();
        const OdString templatePath = values.Text();
        values.Integer();
        pManager->NewDocument(templatePath, reinterpret_cast<unsigned long>(&request), text,
                              fileName);
    } else if (mode == 38 || mode == 40) {
        request.mode = kMakeIntoDocument;
        pManager->NewDocument(CTqString(), reinterpret_cast<unsigned long>(&request), OdString(),
                              CTqString());
    } else if ((mode >= 32 && mode <= 37) || mode == 39 || mode == 45) {
        OdString path;
        values.OptionalText(path);
        request.mode = kReadIntoDocument;
        // Above 32 the mode carries the open flags: 2 read-only, 4 recover
        // (1 says the document was there before). 45 is a plain open.
        request.flags = (mode & 2) ? kOpenFlagReadOnly : 0;
        if ((mode & 4) && mode != 45)
            request.flags |= kOpenFlagRecover;
        pManager->OpenDocument(path, nullptr, reinterpret_cast<unsigned long>(&request),
                               OdString());
    } else {
        throw OdError(eInvalidInput, OD_T("._DOCINIT: unknown mode"));
    }

    if (!pDocument->baseDatabase())
        throw OdError(eCantOpenFile, OD_T("the drawing could not be read"));
}
