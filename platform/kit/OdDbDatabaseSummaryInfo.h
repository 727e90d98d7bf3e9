#pragma once

#include "TqExport.h"

#include "OdRxObject.h"
#include "OdSmartPtr.h"
#include "OdString.h"

class OdDbDatabase;

// A drawing's properties (title, author, who saved it last ...). It is a
// copy: oddbGetSummaryInfo takes one from a drawing, changes to it touch
// nothing until oddbPutSummaryInfo stores it back. The DXF files the kit
// writes carry the last saver ($LASTSAVEDBY, from AC1018 on); the other
// fields live with the drawing while it is open.
class TQ_EXPORT OdDbDatabaseSummaryInfo : public OdRxObject
{
public:
    OdString getTitle() const { return m_title; }
    void setTitle(const OdString& value) { m_title = value; }
    OdString getSubject() const { return m_subject; }
    void setSubject(const OdString& value) { m_subject = value; }
    OdString getAuthor() const { return m_author; }
    void setAuthor(const OdString& value) { m_author = value; }
    OdString getKeywords() const { return m_keywords; }
    void setKeywords(const OdString& value) { m_keywords = value; }
    OdString getComments() const { return m_comments; }
    void setComments(const OdString& value) { m_comments = value; }
    OdString getLastSavedBy() const { return m_lastSavedBy; }
    void setLastSavedBy(const OdString& value) { m_lastSavedBy = value; }
    OdString getRevisionNumber() const { return m_revisionNumber; }
    void setRevisionNumber(const OdString& value) { m_revisionNumber = value; }
    OdString getHyperlinkBase() const { return m_hyperlinkBase; }
    void setHyperlinkBase(const OdString& value) { m_hyperlinkBase = value; }

    // The drawing the copy was taken from; null for a copy of none.
    OdDbDatabase* database() const { return m_pDb; }
    void setDatabase(OdDbDatabase* pDb) { m_pDb = pDb; }

private:
    OdDbDatabase* m_pDb = nullptr;
    OdString m_title;
    OdString m_subject;
    OdString m_author;
    OdString m_keywords;
    OdString m_comments;
    OdString m_lastSavedBy;
    OdString m_revisionNumber;
    OdString m_hyperlinkBase;
};

using OdDbDatabaseSummaryInfoPtr = OdSmartPtr<OdDbDatabaseSummaryInfo>;

// A copy of the drawing's properties. Throws OdError(eNoDatabase) for a null
// database.
TQ_EXPORT OdDbDatabaseSummaryInfoPtr oddbGetSummaryInfo(OdDbDatabase* pDb);
// Stores the copy into the drawing it was taken from. Throws
// OdError(eNoDatabase) when the copy names no drawing.
TQ_EXPORT void oddbPutSummaryInfo(const OdDbDatabaseSummaryInfo* pInfo);
