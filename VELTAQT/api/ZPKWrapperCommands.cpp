#include "ZPKWrapper.h"

#include "TqApiResBufs.h"

#include <commands/TqLispFileLoad.h>
#include <commands/TqSendCommand.h>

#include <kernel/TqDocument.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdError.h>

namespace {

// The drawing's ELEVATION, the height a 2D point of a command list takes;
// 0 without a drawing.
double elevationOf(const CTqDocument* pDocument)
{
    const OdDbDatabase* pDatabase = pDocument ? pDocument->baseDatabase() : nullptr;
    if (!pDatabase)
        return 0.0;
    try {
        const OdResBufPtr pValue = pDatabase->getSysVar(L"ELEVATION");
        return pValue.isNull() ? 0.0 : pValue->getDouble();
    } catch (const OdError&) {
        return 0.0;
    }
}

} // namespace

// TODO(extension interface): zpk_commandW's argument lists, the other command
// operations and the reset of ZVERRNO that every operation starts with.
int CZPKWrapper::zpk_cmdW(zpk_resbufW* pList)
{
    // The caller sees its 2D points as the 3D points that were sent.
    const double elevation = elevationOf(m_pDocument);
    for (zpk_resbufW* pNode = pList; pNode; pNode = pNode->next) {
        if (pNode->type == OdResBuf::kRtPoint2d) {
            pNode->type = OdResBuf::kRtPoint3d;
            pNode->value.point[2] = elevation;
        }
    }
    OdResBufPtr pChain;
    if (TqApiListToChain(pList, pChain) != TqResult::kSuccess)
        return TqResult::kError;
    // Nothing to send cancels the command that waits for input.
    if (pChain.isNull())
        pChain = OdResBuf::newRb(TqResult::kCancel);

    CTqSystemServices::CTqExpressionParserData data;
    data.Set(CTqSystemServices::CTqExpressionParserData::kUCS);
    data.Set(CTqSystemServices::CTqExpressionParserData::kContinuousCommand);
    const OdResBufPtr pResult = TqSendCommand(true, m_pDocument, &data, pChain);
    // TODO(display device): the views are brought up to date unless
    // DEVOPTIONS bit value 1 says otherwise.
    const int type = pResult.isNull() ? TqResult::kNone : pResult->restype();
    if (type == TqResult::kNone || type == TqResult::kSuccess)
        return TqResult::kSuccess;
    return type == TqResult::kCancel ? TqResult::kCancel : TqResult::kError;
}

int CZPKWrapper::zpk_promptW(const wchar_t* text)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->Write(CTqString(text));
    return TqResult::kSuccess;
}

int CZPKWrapper::zpk_loadW(const wchar_t* fileName)
{
    if (!fileName)
        return TqResult::kError;
    return TqLoadLispFile(m_pDocument, CTqString(fileName)) ? TqResult::kSuccess
                                                            : TqResult::kError;
}
