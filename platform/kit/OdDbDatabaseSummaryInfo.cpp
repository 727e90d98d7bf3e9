#include "OdDbDatabaseSummaryInfo.h"

#include "OdDbDatabase.h"
#include "OdError.h"
#include "OdRxObjectImpl.h"

OdDbDatabaseSummaryInfoPtr oddbGetSummaryInfo(OdDbDatabase* pDb)
{
    if (!pDb)
        throw OdError(eNoDatabase, OD_T("no drawing to take the properties of"));
    const OdDbDatabase::SummaryFields& fields = pDb->m_summary;
    OdDbDatabaseSummaryInfoPtr pInfo = OdRxObjectImpl<OdDbDatabaseSummaryInfo>::createObject();
    pInfo->setDatabase(pDb);
    pInfo->setTitle(fields.title);
    pInfo->setSubject(fields.subject);
    pInfo->setAuthor(fields.author);
    pInfo->setKeywords(fields.keywords);
    pInfo->setComments(fields.comments);
    pInfo->setLastSavedBy(fields.lastSavedBy);
    pInfo->setRevisionNumber(fields.revisionNumber);
    pInfo->setHyperlinkBase(fields.hyperlinkBase);
    return pInfo;
}

void oddbPutSummaryInfo(const OdDbDatabaseSummaryInfo* pInfo)
{
    if (!pInfo || !pInfo->database())
        throw OdError(eNoDatabase, OD_T("the properties name no drawing"));
    OdDbDatabase::SummaryFields& fields = pInfo->database()->m_summary;
    fields.title = pInfo->getTitle();
    fields.subject = pInfo->getSubject();
    fields.author = pInfo->getAuthor();
    fields.keywords = pInfo->getKeywords();
    fields.comments = pInfo->getComments();
    fields.lastSavedBy = pInfo->getLastSavedBy();
    fields.revisionNumber = pInfo->getRevisionNumber();
    fields.hyperlinkBase = pInfo->getHyperlinkBase();
}
