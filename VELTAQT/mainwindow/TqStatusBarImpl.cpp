#include "TqStatusBarImpl.h"

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>

#include <QCoreApplication>
#include <QToolButton>

namespace {

// Each mode button and the drawing variable it shows.
struct ModeButton
{
    const char* name;
    const OdChar* variable;
};

constexpr ModeButton kModeButtons[] = {
    {"GRID", OD_T("GRIDMODE")},
    {"SNAP", OD_T("SNAPMODE")},
    {"ORTHO", OD_T("ORTHOMODE")},
    {"LWT", OD_T("LWDISPLAY")},
    {"MODEL", OD_T("TILEMODE")},
};

// The variable as a switch; a variable the drawing does not know is off.
bool isOn(const OdDbDatabase& db, const OdChar* variable)
{
    try {
        const OdResBufPtr pValue = db.getSysVar(variable);
        return !pValue.isNull() && pValue->getBool();
    } catch (const OdError&) {
        return false;
    }
}

} // namespace

CTqStatusBarImpl::CTqStatusBarImpl(QWidget* pParent) : QStatusBar(pParent)
{
    setObjectName(QStringLiteral("StatusBar"));
    for (const ModeButton& mode : kModeButtons) {
        auto* pButton = new QToolButton(this);
        pButton->setObjectName(QLatin1String(mode.name));
        pButton->setText(QLatin1String(mode.name));
        pButton->setCheckable(true);
        pButton->setEnabled(false);
        addPermanentWidget(pButton);
    }
}

CTqString CTqStatusBarImpl::GetText(bool bMain) const
{
    return bMain ? CTqString(currentMessage()) : m_secondText;
}

void CTqStatusBarImpl::SetText(const CTqString& text, bool bMain)
{
    if (bMain)
        showMessage(text.toQString());
    else
        m_secondText = text;
}

void CTqStatusBarImpl::StartProgressor(const CTqString& text)
{
    m_bProgressing = true;
    m_nProgress = 0;
    showMessage(text.toQString());
}

void CTqStatusBarImpl::MeterProgress(double percent)
{
    // A meter outside a progress has nothing to show; the bar shows whole
    // percents.
    if (m_bProgressing)
        m_nProgress = static_cast<int>(qBound(0.0, percent, 100.0));
}

void CTqStatusBarImpl::StopProgressor()
{
    if (!m_bProgressing)
        return;
    m_bProgressing = false;
    m_nProgress = 0;
    clearMessage();
}

void CTqStatusBarImpl::UpdateButtons(CTqDocument* pDocument)
{
    const OdDbDatabase* pDb = pDocument ? pDocument->baseDatabase() : nullptr;
    for (const ModeButton& mode : kModeButtons) {
        QToolButton* pButton = GetModeButton(QLatin1String(mode.name));
        pButton->setEnabled(pDb != nullptr);
        if (pDb)
            pButton->setChecked(isOn(*pDb, mode.variable));
    }
}

// The buttons read the modes from the drawing, which already holds the new
// value; the value passed is not needed.
void CTqStatusBarImpl::OnGRIDChanged(int)
{
    UpdateButtons(ACTIVE_DOCUMENT());
}

void CTqStatusBarImpl::OnSNAPChanged(int)
{
    UpdateButtons(ACTIVE_DOCUMENT());
}

void CTqStatusBarImpl::OnLWTChanged(int)
{
    UpdateButtons(ACTIVE_DOCUMENT());
}

void CTqStatusBarImpl::OnMODELChanged(bool)
{
    UpdateButtons(ACTIVE_DOCUMENT());
}

QToolButton* CTqStatusBarImpl::GetModeButton(const QString& name) const
{
    return findChild<QToolButton*>(name, Qt::FindDirectChildrenOnly);
}

void CTqStatusBarImpl::OnORTHOButton(bool bOn)
{
    CTqDocument* pDocument = ACTIVE_DOCUMENT();
    OdDbDatabase* pDb = pDocument ? pDocument->baseDatabase() : nullptr;
    if (!pDb)
        return;
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(bOn ? 1 : 0);
    try {
        pDb->setSysVar(OD_T("ORTHOMODE"), pValue.get());
    } catch (const OdError&) {
        // The drawing kept its mode; the button goes on showing it.
        UpdateButtons(pDocument);
        return;
    }
    UpdateButtons(pDocument);
    const char* message = bOn ? "<Ortho on>" : "<Ortho off>";
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(CTqString(QCoreApplication::translate("CTqStatusBarImpl", message)),
                             pDocument);
}
