#include "TqNoteEditorTracker.h"

#include <renderbase/TqViewWidget.h>

#include <kernel/TqResult.h>

#include <kit/OdDbMText.h>
#include <kit/OdDbText.h>
#include <kit/OdError.h>
#include <kit/OdGeExtents3d.h>

#include <QKeyEvent>
#include <QMouseEvent>

CTqNoteEditorTracker::CTqNoteEditorTracker(OdSmartPtr<OdDbEntity>& pEntity, int mode,
                                           const CTqWorkingPlane& plane, bool bFlag, int value)
    : CTqTracker(QStringLiteral("CTqNoteEditorTracker"))
    , m_pEntity(pEntity), m_mode(mode), m_plane(plane), m_bFlag(bFlag), m_value(value)
{
}

bool CTqNoteEditorTracker::eventFilter(QObject* pObject, QEvent* pEvent, bool& bDone,
                                       OdResBufPtr& pResult)
{
    switch (pEvent->type()) {
    case QEvent::KeyPress:
        return HandleKey(pEvent, bDone, pResult);
    case QEvent::KeyRelease:
        return true;   // its press was taken
    case QEvent::MouseButtonPress:
        return HandleClick(pObject, pEvent, bDone, pResult);
    default:
        return false;
    }
}

bool CTqNoteEditorTracker::HandleKey(QEvent* pEvent, bool& bDone, OdResBufPtr& pResult)
{
    auto* pKey = static_cast<QKeyEvent*>(pEvent);
    switch (pKey->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pResult = OdResBuf::newRb(TqResult::kSuccess);
        bDone = true;
        return true;
    case Qt::Key_Escape:
        if (m_bChanged)
            SetText(m_original);
        pResult = OdResBuf::newRb(TqResult::kCancel);
        bDone = true;
        return true;
    case Qt::Key_Backspace: {
        const OdString text = Text();
        if (!text.isEmpty())
            SetText(text.left(text.getLength() - 1));
        return true;
    }
    default:
        break;
    }
    const QString typed = pKey->text();
    if (!typed.isEmpty() && typed.at(0).isPrint())
        SetText(Text() + OdString(typed));
    return true;
}

bool CTqNoteEditorTracker::HandleClick(QObject* pObject, QEvent* pEvent, bool& bDone,
                                       OdResBufPtr& pResult)
{
    auto* pMouse = static_cast<QMouseEvent*>(pEvent);
    auto* pView = qobject_cast<CTqViewWidget*>(pObject);
    if (!pView || pMouse->button() != Qt::LeftButton)
        return false;
    const OdGePoint3d point = pView->DeviceToWorld(pMouse->localPos());
    OdGeExtents3d box;
    if (!m_pEntity.isNull() && m_pEntity->getGeomExtents(box) == eOk && box.isValidExtents()
        && point.x >= box.minPoint().x && point.x <= box.maxPoint().x
        && point.y >= box.minPoint().y && point.y <= box.maxPoint().y)
        return true;   // on the text: the edit goes on
    pResult = OdResBuf::newRb(OdResBuf::kRtPoint3d);
    pResult->setPoint3d(point);
    bDone = true;
    return true;
}

OdString CTqNoteEditorTracker::Text() const
{
    if (const auto* pText = dynamic_cast<const OdDbText*>(m_pEntity.get()))
        return pText->textString();
    if (const auto* pMText = dynamic_cast<const OdDbMText*>(m_pEntity.get()))
        return pMText->contents();
    return OdString();
}

void CTqNoteEditorTracker::SetText(const OdString& text)
{
    if (m_pEntity.isNull())
        throw OdError(eInvalidInput, OdString(L"no text to edit"));
    if (m_pEntity->isErased())
        throw OdError(eWasErased, OdString(L"the text to edit was erased"));
    if (!m_bChanged) {
        m_original = Text();
        m_bChanged = true;
    }
    if (auto* pText = dynamic_cast<OdDbText*>(m_pEntity.get()))
        pText->setTextString(text);
    else if (auto* pMText = dynamic_cast<OdDbMText*>(m_pEntity.get()))
        pMText->setContents(text);
    else
        throw OdError(eNotThatKindOfClass, OdString(L"only a text can be edited in place"));
}
