#include "TqStatusBarImpl.h"

#include "commands/TqSendCommand.h"

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>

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

constexpr int kPolarBit = 8;          // DYNASNAP: polar tracking
constexpr int kEntityTrackBit = 16;   // DYNASNAP: object-snap tracking
constexpr int kSnapOffMode = 15;      // the object-snap mode that switches running snaps off

CTqHostAppServices* hostServices()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetHostAppServices() : nullptr;
}

// Runs a variable's setter; false when the variable refused the value and
// kept its own.
template <typename Set>
bool setProgramValue(Set set)
{
    try {
        set();
        return true;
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
    if (!pDocument || !pDocument->baseDatabase())
        return;
    if (SetDrawingMode(pDocument, OD_T("ORTHOMODE"), bOn))
        WriteToggleMessage(bOn ? QT_TR_NOOP("Ortho On") : QT_TR_NOOP("Ortho Off"));
}

bool CTqStatusBarImpl::SetDrawingMode(CTqDocument* pDocument, const OdChar* variable, bool bOn)
{
    OdDbDatabase* pDb = pDocument ? pDocument->baseDatabase() : nullptr;
    if (!pDb)
        return false;
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(bOn ? 1 : 0);
    bool bSet = true;
    try {
        pDb->setSysVar(variable, pValue.get());
    } catch (const OdError&) {
        // The drawing kept its mode; the button goes on showing it.
        bSet = false;
    }
    UpdateButtons(pDocument);
    return bSet;
}

void CTqStatusBarImpl::WriteToggleMessage(const char* text)
{
    // The command window shows its text as markup: the brackets go as
    // entities, and the carriage return lets the next prompt take the line.
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->Write(CTqString(QStringLiteral(" &lt;%1&gt;\r").arg(tr(text))),
                         ACTIVE_DOCUMENT());
}

void CTqStatusBarImpl::OnENTSNAPButton(bool bOn)
{
    CTqHostAppServices* pHost = hostServices();
    if (!pHost)
        return;
    const int offBit = CTqUtils::ConvertToOSMODE(kSnapOffMode);
    const int osmode = pHost->getOSMODE();
    if (osmode == 0 || (osmode == offBit && bOn)) {
        // No snap mode would run: the user picks some first.
        TqSendCommand(false, ACTIVE_DOCUMENT(), nullptr, 1000, L"^P'_+DRAFTINGOPTIONS 3", 5000);
        return;
    }
    if (setProgramValue([&] { pHost->setOSMODE(short(bOn ? osmode & ~offBit : osmode | offBit)); }))
        WriteToggleMessage(bOn ? QT_TR_NOOP("ESnaps On") : QT_TR_NOOP("ESnaps Off"));
}

void CTqStatusBarImpl::OnGRIDButton(bool bOn)
{
    WriteToggleMessage(bOn ? QT_TR_NOOP("Grid On") : QT_TR_NOOP("Grid Off"));
    // TODO(status bar): a grid too dense to show unchecks the button.
    SetDrawingMode(ACTIVE_DOCUMENT(), OD_T("GRIDMODE"), bOn);
}

void CTqStatusBarImpl::OnSNAPButton(bool bOn)
{
    CTqDocument* pDocument = ACTIVE_DOCUMENT();
    if (pDocument && !SetDrawingMode(pDocument, OD_T("SNAPMODE"), bOn))
        return;
    WriteToggleMessage(bOn ? QT_TR_NOOP("Snap On") : QT_TR_NOOP("Snap Off"));
}

void CTqStatusBarImpl::OnPOLARButton(bool bOn)
{
    if (SetDynamicSnapBit(kPolarBit, bOn))
        WriteToggleMessage(bOn ? QT_TR_NOOP("Polar On") : QT_TR_NOOP("Polar Off"));
}

void CTqStatusBarImpl::OnENTTRACKButton(bool bOn)
{
    if (SetDynamicSnapBit(kEntityTrackBit, bOn))
        WriteToggleMessage(bOn ? QT_TR_NOOP("ETrack On") : QT_TR_NOOP("ETrack Off"));
}

bool CTqStatusBarImpl::SetDynamicSnapBit(int bit, bool bOn)
{
    CTqHostAppServices* pHost = hostServices();
    if (!pHost)
        return false;
    const int value = pHost->getDYNASNAP();
    return setProgramValue([&] { pHost->setDYNASNAP(short(bOn ? value | bit : value & ~bit)); });
}

void CTqStatusBarImpl::OnDYNCCSButton(bool bOn)
{
    CTqHostAppServices* pHost = hostServices();
    if (pHost && setProgramValue([&] { pHost->setUCSDETECT(bOn ? 1 : 0); }))
        WriteToggleMessage(bOn ? QT_TR_NOOP("Dynamic CCS On") : QT_TR_NOOP("Dynamic CCS Off"));
}

void CTqStatusBarImpl::OnDYNButton(bool bOn)
{
    CTqHostAppServices* pHost = hostServices();
    if (!pHost)
        return;
    const short value = pHost->getDYNMODE();
    short next = value;
    if (bOn)
        next = value < 0 ? short(-value) : value == 0 ? short(3) : value;
    else if (value > 0)
        next = short(-value);
    if (setProgramValue([&] { pHost->setDYNMODE(next); }))
        WriteToggleMessage(bOn ? QT_TR_NOOP("QInput On") : QT_TR_NOOP("QInput Off"));
}
