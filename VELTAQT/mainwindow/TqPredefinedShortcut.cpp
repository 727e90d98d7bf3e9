#include "TqPredefinedShortcut.h"

#include "commands/TqDrawingValues.h"
#include "commands/TqSendCommand.h"

#include <commandsbase/NoteEditorCommandSettings.h>
#include <commandsbase/TqTableEditor.h>

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqStatusBar.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>

#include <renderbase/TqDisplayDeviceImpl.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>

#include <QCoreApplication>
#include <QKeySequence>
#include <QWidget>

namespace {

constexpr int kPolarBit = 8;          // DYNASNAP: polar tracking
constexpr int kEntityTrackBit = 16;   // DYNASNAP: object-snap tracking
constexpr int kSnapOffMode = 15;      // the object-snap mode that switches running snaps off

// A setter that refuses the value leaves the variable as it was; the key
// has nothing more to do then.
template <typename Set>
void setQuietly(Set set)
{
    try {
        set();
    } catch (const OdError&) {
    }
}

// F5: the next isometric plane and its name; a value outside the three
// planes has no next.
struct IsometricStep
{
    int from;
    int to;
    const char* name;
};

constexpr IsometricStep kIsometricSteps[] = {
    {0, 1, QT_TRANSLATE_NOOP("CTqPredefinedShortcut", "IsometricPlane Top")},
    {1, 2, QT_TRANSLATE_NOOP("CTqPredefinedShortcut", "IsometricPlane Right")},
    {2, 0, QT_TRANSLATE_NOOP("CTqPredefinedShortcut", "IsometricPlane Left")},
};

void sendHelp(CTqDocument* pDocument)
{
    using ParserData = CTqSystemServices::CTqExpressionParserData;
    ParserData flags;
    flags.Set(ParserData::kSuppressCommandOutput);
    flags.Set(ParserData::kSuppressCommandNames);
    flags.Set(ParserData::kDisableHistory);
    TqSendCommand(true, pDocument, &flags, OdResBuf::kRtString, L"'_HELP", 5000);
}

} // namespace

CTqPredefinedShortcut::CTqPredefinedShortcut(_KeySequence key, QWidget* pParent,
                                             const char* member, const char* ambiguousMember,
                                             Qt::ShortcutContext context)
    : QShortcut(QKeySequence(key), pParent, member, ambiguousMember, context), m_key(key)
{
    connect(this, &QShortcut::activated, this, &CTqPredefinedShortcut::OnPredefinedShortcut);
    setObjectName(NameOf(key));
}

QString CTqPredefinedShortcut::NameOf(_KeySequence key)
{
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

void CTqPredefinedShortcut::CreateAll(QWidget* pWidget)
{
    if (!pWidget)
        return;
    for (int key = Qt::Key_F1; key <= Qt::Key_F12; ++key) {
        if (!pWidget->findChild<QShortcut*>(NameOf(key)))
            new CTqPredefinedShortcut(key, pWidget);
    }
}

void CTqPredefinedShortcut::OnPredefinedShortcut()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    if (!pServices)
        return;
    CTqDocument* pDocument = ACTIVE_DOCUMENT();
    if (m_key == Qt::Key_F1)
        sendHelp(pDocument);

    CTqDocumentManager* pDocuments = pServices->GetTqDocumentManager();
    if (pDocuments && pDocuments->GetDocumentCount() == 0)
        return;
    if (m_key != Qt::Key_F1 && NOTE_EDITOR_COMMAND_SETTINGS_CLS::GetEditorTrackerObject(pDocument))
        return;
    if (CTqTableEditor::IsInTableEdit(pDocument)
        && CTqTableEditor::ProcessShortcuts(QKeySequence(m_key)))
        return;
    OdDbDatabase* pDb = pDocument ? pDocument->baseDatabase() : nullptr;
    if (!pDb)
        return;

    CTqHostAppServices* pHost = pServices->GetHostAppServices();
    CTqMainFrame* pFrame = GetTqMainFrame();
    // Without a main window there is no bar: its toggles are skipped, the
    // views are still brought up to date.
    CTqStatusBar* pBar = pFrame ? pFrame->GetStatusBar() : nullptr;
    switch (m_key) {
    case Qt::Key_F2:
        if (pFrame)
            pFrame->ShowTextWindow(!pFrame->IsTextWindowVisible());
        break;
    case Qt::Key_F3: {
        const int osmode = pHost ? pHost->getOSMODE() : 0;
        if (osmode == 0) {
            // No snap mode to switch on: the drafting options show their
            // object-snap page instead, and the views stay as they are.
            TqSendCommand(false, pDocument, nullptr, 1000, L"^P'_+DRAFTINGOPTIONS 0", 5000);
            return;
        }
        if (pBar)
            pBar->OnENTSNAPButton((osmode & CTqUtils::ConvertToOSMODE(kSnapOffMode)) != 0);
        break;
    }
    case Qt::Key_F4:
        if (pHost) {
            const short tabMode = pHost->getTABMODE();
            setQuietly([&] {
                pHost->setTABMODE(tabMode == 0 ? 1 : tabMode == 1 ? 0 : tabMode);
            });
        }
        break;
    case Qt::Key_F5: {
        const int plane = TqDrawingValue(pDb, L"SNAPISOPAIR");
        const IsometricStep* pStep = nullptr;
        for (const IsometricStep& step : kIsometricSteps) {
            if (step.from == plane)
                pStep = &step;
        }
        if (!pStep) {
            TqSetDrawingValue(pDb, L"SNAPISOPAIR", plane);
            break;
        }
        if (TqSetDrawingValue(pDb, L"SNAPISOPAIR", pStep->to)) {
            const QString name = QCoreApplication::translate("CTqPredefinedShortcut", pStep->name);
            pServices->Write(CTqString(QStringLiteral(" &lt;%1&gt;\r").arg(name)), pDocument);
        }
        break;
    }
    case Qt::Key_F6:
        if (pBar && pHost)
            pBar->OnDYNCCSButton(pHost->getUCSDETECT() == 0);
        break;
    case Qt::Key_F7:
        if (pBar)
            pBar->OnGRIDButton(TqDrawingValue(pDb, L"GRIDMODE") == 0);
        break;
    case Qt::Key_F8:
        if (pBar)
            pBar->OnORTHOButton(TqDrawingValue(pDb, L"ORTHOMODE") == 0);
        break;
    case Qt::Key_F9:
        if (pBar)
            pBar->OnSNAPButton(TqDrawingValue(pDb, L"SNAPMODE") == 0);
        break;
    case Qt::Key_F10:
        if (pBar && pHost)
            pBar->OnPOLARButton((pHost->getDYNASNAP() & kPolarBit) == 0);
        break;
    case Qt::Key_F11:
        if (pBar && pHost)
            pBar->OnENTTRACKButton((pHost->getDYNASNAP() & kEntityTrackBit) == 0);
        break;
    case Qt::Key_F12:
        if (pHost) {
            const short dynMode = pHost->getDYNMODE();
            if (dynMode == 0)
                setQuietly([&] { pHost->setDYNMODE(1); });
            else if (pBar)
                pBar->OnDYNButton(dynMode < 0);
        }
        break;
    default:
        break;
    }

    if (CTqDisplayDeviceImpl* pDevice = pDocument->GetTqDisplayDevice())
        pDevice->Update();
}
