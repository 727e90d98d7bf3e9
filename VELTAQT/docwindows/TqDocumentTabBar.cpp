#include "TqDocumentTabBar.h"

#include "TqCIPDrawingTabsRecorder.h"
#include "TqDocumentTabData.h"
#include "TqDrawingPreview.h"
#include "TqDocumentCommands.h"
#include "TqDrawingTabCtrl.h"
#include "TqLayoutListWidget.h"
#include "TqWorkspaceImpl.h"

#include "commands/TqCommandDocument.h"
#include "commands/TqSendCommand.h"

#include <kernel/TqCIP.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqFileData.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqMenu.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesOpenSave.h>
#include <kernel/TqResult.h>
#include <kernel/TqUtils.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdEdCommand.h>
#include <kit/OdEditorImpl.h>

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

namespace {

CTqDocumentTabBar::CommandSender& commandSender()
{
    static CTqDocumentTabBar::CommandSender sender;
    return sender;
}

// Paths longer than this are shortened in the tool tip.
constexpr int kLongPath = 100;
// Path pieces this long or longer are shortened.
constexpr int kLongPiece = 10;
// The drawing number no drawing has.
constexpr unsigned short kNoDocument = 65535;
// Themes from this number on are dark.
constexpr int kFirstDarkTheme = 2;
// A chain element whose text is parsed as a menu macro or typed input.
constexpr int kMacroText = 1000;
// UPDATETHUMBNAIL's bit: refresh the active layout's thumbnail at a save.
constexpr int kThumbnailOnSave = 0x10;

CTqSystemServices* services()
{
    return GetTqSystemServices();
}

CTqDocumentManager* documentManager()
{
    CTqSystemServices* pServices = services();
    return pServices ? pServices->GetTqDocumentManager() : nullptr;
}

CTqMainFrame* mainFrame()
{
    CTqSystemServices* pServices = services();
    return pServices ? pServices->GetMainFrame() : nullptr;
}

int ribbonTheme()
{
    CTqSystemServices* pServices = services();
    return pServices ? pServices->GetRibbonTheme() : 0;
}

CTqFileData* fileDataOf(OdDbDatabase* pDb)
{
    const auto* pDatabase = dynamic_cast<const CTqDatabase*>(pDb);
    return pDatabase ? pDatabase->GetFileData() : nullptr;
}

// The path's pieces between separators; a separator beyond 8 bits splits
// nowhere.
std::vector<CTqString> pathPieces(const CTqString& path)
{
    return path.SplitA(QDir::separator().toLatin1());
}

short dbmodOf(CTqDocument* pDocument)
{
    const auto* pDb = dynamic_cast<const CTqDatabase*>(pDocument ? pDocument->baseDatabase()
                                                                  : nullptr);
    return pDb ? pDb->getDBMOD() : 0;
}

QString temporaryFileExtension()
{
    CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile();
    CTqPreferencesOpenSave* pOpenSave = pPreferences ? pPreferences->OpenSave() : nullptr;
    return pOpenSave ? pOpenSave->GetTempFileExtension().toQString() : QString();
}

// SAVEFILEPATH without the separators it may end with, so that a value
// written either way names the same folder.
QString autoSaveFolder()
{
    CTqHostAppServices* pHost = GetTqHostAppServices();
    QString folder = pHost ? QDir::toNativeSeparators(pHost->getSAVEFILEPATH().toQString())
                           : QString();
    while (folder.endsWith(QDir::separator()))
        folder.chop(1);
    return folder;
}

short fileTabState()
{
    CTqHostAppServices* pHost = GetTqHostAppServices();
    return pHost ? pHost->getFILETABSTATE() : 1;
}

CTqWorkspaceImpl* documentArea()
{
    CTqMainFrame* pFrame = mainFrame();
    return pFrame ? qobject_cast<CTqWorkspaceImpl*>(pFrame->GetWorkspace()) : nullptr;
}

} // namespace

CTqFileData* CTqDocumentTabBar::FileDataOf(CTqDocument* pDocument)
{
    return pDocument ? fileDataOf(pDocument->baseDatabase()) : nullptr;
}

CTqString CTqDocumentTabBar::FullPathOf(CTqDocument* pDocument)
{
    const CTqFileData* pData = FileDataOf(pDocument);
    return pData ? pData->GetFileName() : CTqString();
}

int CTqDocumentTabBar::SendMacro(CTqDocument* pDocument, const wchar_t* text)
{
    const CTqSystemServices::CTqExpressionParserData data = TqHiddenCommandAllowed();
    const OdResBufPtr pResult = SendCommand(
        false, pDocument, &data, TqCommandChain(kMacroText, text, TqResult::kNone));
    return pResult.isNull() ? TqResult::kNone : pResult->restype();
}

QString tqGetCloudFilename(const CTqFileData& fileData)
{
    return fileData.GetCloudMetadata()
        .value(QStringLiteral("file"))
        .toMap()
        .value(QStringLiteral("filename"))
        .toString();
}

void CTqDocumentTabBar::SetCommandSender(CommandSender sender)
{
    commandSender() = std::move(sender);
}

OdResBufPtr CTqDocumentTabBar::SendCommand(bool bRaw, CTqDocument* pDocument,
                                           const CTqSystemServices::CTqExpressionParserData* pData,
                                           const OdResBufPtr& pChain)
{
    if (commandSender())
        return commandSender()(bRaw, pDocument, pData, pChain);
    return TqSendCommand(bRaw, pDocument, pData, pChain);
}

// --- Set-up ----------------------------------------------------------------

CTqDocumentTabBar::CTqDocumentTabBar(QWidget* pParent) : QTabBar(pParent)
{
    Init();
}

CTqDocumentTabBar::~CTqDocumentTabBar()
{
    if (CTqDocumentManager* pManager = documentManager())
        pManager->RemoveReactor(this);
    if (OdEditorImpl* pEditor = odedEditor())
        pEditor->removeReactor(this);
    // The menu lives in the main window; every new bar makes its own.
    delete m_pContextMenu.data();
}

void CTqDocumentTabBar::Init()
{
    HideSpinControl();
    setShape(QTabBar::RoundedNorth);
    setTabsClosable(true);
    connect(this, &QTabBar::tabCloseRequested, this, &CTqDocumentTabBar::OnTabCloseRequest);
    connect(this, &QTabBar::currentChanged, this, &CTqDocumentTabBar::OnTabChanged);

    setMovable(false);
    setAttribute(Qt::WA_MouseTracking);
    setExpanding(false);
    setElideMode(Qt::ElideMiddle);
    setStyleSheet(StyleSheetString());
    m_nHoverIndex = -1;

    if (CTqDocumentManager* pManager = documentManager())
        pManager->AddReactor(this);
    if (OdEditorImpl* pEditor = odedEditor())
        pEditor->addReactor(this);

    setUsesScrollButtons(true);
    resize(sizeHint().width(), static_cast<int>(height() - 4.15));

    if (QWidget* pStrip = parentWidget())
        pStrip->setVisible(fileTabState() == 1);

    AddAllDocuments();

    CTqMainFrame* pFrame = mainFrame();
    m_pContextMenu = new CTqMenu(pFrame ? pFrame->GetQWidget() : nullptr);
    connect(m_pContextMenu.data(), &QMenu::aboutToHide, this,
            &CTqDocumentTabBar::OnContextMenuLeave);

    m_bPressActivated = false;
    setSelectionBehaviorOnRemove(QTabBar::SelectPreviousTab);
    m_pToolTipTimer = new QTimer(this);
    connect(m_pToolTipTimer, &QTimer::timeout, this, &CTqDocumentTabBar::showToolTip);
    setDrawBase(false);
}

QString CTqDocumentTabBar::StyleSheetString()
{
    const bool bDark = ribbonTheme() >= kFirstDarkTheme;
    const QString closeIcon = bDark ? QStringLiteral(":/images/svg_icons/dark/closetab.svg")
                                    : QStringLiteral(":/images/svg_icons/light/closetab.svg");
    QString sheet = QStringLiteral("QTabBar::close-button {  image: url(%1) }").arg(closeIcon);
    if (bDark) {
        const QColor hover = CTqUtils::GetMosvaneColor(CTqUtils::kHighlight);
        sheet += QStringLiteral("QTabBar::close-button:hover {  image: url(%1); "
                                "background-color: rgb( %2, %3, %4); }")
                     .arg(closeIcon)
                     .arg(hover.red())
                     .arg(hover.green())
                     .arg(hover.blue());
    } else {
        sheet += QStringLiteral("QTabBar::close-button:hover { image: url(%1); }").arg(closeIcon);
    }
    sheet += QStringLiteral("QToolTip{ padding:5px;} ");
    sheet += QStringLiteral("QTabBar::tear { width: 0px;  border: none; image: none }; ");
    return sheet;
}

void CTqDocumentTabBar::HideSpinControl()
{
    for (int n = 1; n <= 2; ++n)
        if (QWidget* pButton = GetSpinControl(n))
            pButton->setFixedWidth(0);
}

QWidget* CTqDocumentTabBar::GetSpinControl(int n)
{
    const QList<QToolButton*> buttons = findChildren<QToolButton*>(QString(),
                                                                   Qt::FindDirectChildrenOnly);
    return n >= 1 && n <= buttons.size() ? buttons.at(n - 1) : nullptr;
}

// --- Tabs and drawings ----------------------------------------------------------

void CTqDocumentTabBar::AddDocumentTab(CTqDocument* pDocument)
{
    if (!pDocument || !pDocument->baseDatabase())
        return;
    const std::vector<CTqString> pieces = pathPieces(FullPathOf(pDocument));
    const int index = insertTab(count(), pieces.back().toQString());
    const CTqFileData* pData = FileDataOf(pDocument);
    // A bare name is a drawing without a file yet: nothing to be locked.
    if (pieces.size() >= 2 && pData && pData->IsReadOnly())
        setTabIcon(index, QIcon(QStringLiteral(":/images/lockfile.png")));
    setTabData(index, QVariant::fromValue(CTqDocumentTabData(pDocument->GetTqNumber())));
    Update();
}

void CTqDocumentTabBar::RemoveDocumentTab(CTqDocument* pDocument)
{
    if (pDocument) {
        const int index = GetTabIndexByDocumentNumber(pDocument->GetTqNumber());
        if (index >= 0) {
            const QSignalBlocker blocker(this);
            removeTab(index);
        }
    }
    Update();
}

void CTqDocumentTabBar::ActivateDocumentTab(CTqDocument* pDocument)
{
    if (!pDocument)
        return;
    const int index = GetTabIndexByDocumentNumber(pDocument->GetTqNumber());
    if (index >= 0 && index != currentIndex())
        setCurrentIndex(index);
}

int CTqDocumentTabBar::GetDocumentNumberByTabIndex(int index) const
{
    const QVariant data = tabData(index);
    return data.canConvert<CTqDocumentTabData>()
               ? data.value<CTqDocumentTabData>().GetDocumentNumber()
               : -1;
}

int CTqDocumentTabBar::GetTabIndexByDocumentNumber(int number) const
{
    for (int i = 0; i < count(); ++i)
        if (GetDocumentNumberByTabIndex(i) == number)
            return i;
    return -1;
}

void CTqDocumentTabBar::ActivateDocumentByDocumentNumber(int number)
{
    CTqDocument* pActive = ACTIVE_DOCUMENT();
    if (number < 0 || (pActive && pActive->GetTqNumber() == number))
        return;
    const CTqSystemServices::CTqExpressionParserData data = TqHiddenCommandAllowed();
    // Fire and forget: the document manager reports the switch when it
    // happens, and the bar follows that report.
    SendCommand(true, pActive, &data,
                TqActivateDocumentChain(static_cast<unsigned short>(number)));
}

void CTqDocumentTabBar::Update()
{
    if (!CTqDrawingPreview::m_Instance)
        EnsurePopup()->hide();
    CTqMainFrame* pFrame = mainFrame();
    if (QWidget* pArea = pFrame ? pFrame->GetWorkspace() : nullptr)
        resize(pArea->width(), height());
    if (auto* pStrip = qobject_cast<CTqDrawingTabCtrl*>(parentWidget()))
        pStrip->Update();
    UpdateMovability();
}

void CTqDocumentTabBar::UpdateMovability()
{
    setMovable(count() > 1);
}

bool CTqDocumentTabBar::UpdateFilename(CTqDocument* pDocument)
{
    return UpdateFilename(pDocument, QString());
}

bool CTqDocumentTabBar::UpdateFilename(CTqDocument* pDocument, const QString& name)
{
    if (!pDocument)
        return false;
    const bool bModified = dbmodOf(pDocument) != 0;
    const int index = GetTabIndexByDocumentNumber(pDocument->GetTqNumber());
    const CTqFileData* pData = FileDataOf(pDocument);
    const QString last = pathPieces(FullPathOf(pDocument)).back().toQString();
    const QString cloud = pData ? tqGetCloudFilename(*pData) : QString();
    QString text = name;
    if (text.isEmpty())
        text = pData && pData->IsCloudFile() && !cloud.isEmpty() ? cloud : last;
    if (bModified) {
        // The old text stays while the drawing is modified, so a drawing
        // renamed meanwhile keeps the name it had until it is saved.
        if (tabText(index).endsWith(QLatin1Char('*')))
            return false;
        text += QLatin1Char('*');
    }
    setTabText(index, text);
    return true;
}

void CTqDocumentTabBar::UpdateFilenames()
{
    CTqDocumentManager* pManager = documentManager();
    if (!pManager)
        return;
    bool bChanged = false;
    for (int i = 0; i < count(); ++i) {
        const int number = GetDocumentNumberByTabIndex(i);
        CTqDocument* pDocument =
            pManager->GetDocumentByTqNumber(static_cast<unsigned short>(number));
        if (pDocument && UpdateFilename(pDocument))
            bChanged = true;
    }
    if (bChanged)
        Update();
}

void CTqDocumentTabBar::OnDirtyEvent()
{
    CTqDocument* pActive = ACTIVE_DOCUMENT();
    const CTqCommandDocument* pCommands = CTqCommandDocument::Of(pActive);
    const QString command = pCommands ? pCommands->GetActiveCommandName().toQString() : QString();
    if (command == QLatin1String("SIGNFILE") || command == QLatin1String("SIGNREMOVE")) {
        // Signing touches no drawing's content but marks them all.
        CTqDocumentManager* pManager = documentManager();
        if (!pManager)
            return;
        for (unsigned short i = 0; i < pManager->GetDocumentCount(); ++i) {
            CTqDocument* pDocument = pManager->GetDocumentByIndex(i);
            if (dbmodOf(pDocument) & 1)
                UpdateFilename(pDocument);
        }
        return;
    }
    if (UpdateFilename(pActive))
        Update();
}

void CTqDocumentTabBar::UpdatePreviewData(CTqDocument* pDocument)
{
    CTqDrawingPreview* pPopup = CTqDrawingPreview::m_Instance;
    if (!pPopup || !pDocument)
        return;
    const int layouts = static_cast<int>(pPopup->GetLayoutTabs().size());
    if (GetTqCIP()) {
        if (CTqCIPDrawingTabsRecorder* pRecorder = GetDrawingTabsRecorder())
            pRecorder->m_nMaxLayouts = std::max(pRecorder->m_nMaxLayouts, layouts);
    }
    pPopup->m_previews =
        pPopup->FetchLayoutPreviews(dynamic_cast<CTqDatabase*>(pDocument->baseDatabase()));
}

void CTqDocumentTabBar::TraverseDocument(bool bNext)
{
    const int tabs = count();
    if (tabs < 2)
        return;
    const int current = currentIndex();
    const int target = current != 0 ? (current + 2 * int(bNext) - 1) % tabs
                                    : (bNext ? 1 : tabs - 1);
    ActivateDocumentByDocumentNumber(GetDocumentNumberByTabIndex(target));
}

CTqDocument* CTqDocumentTabBar::getNextDocument(CTqDocument* pDocument)
{
    CTqDocumentManager* pManager = documentManager();
    if (!pDocument || !pManager)
        return nullptr;
    const int index = std::max(GetTabIndexByDocumentNumber(pDocument->GetTqNumber()), 0);
    int number = kNoDocument;
    if (index + 1 < count())
        number = GetDocumentNumberByTabIndex(index + 1);
    else if (index > 0)
        number = GetDocumentNumberByTabIndex(index - 1);
    return pManager->GetDocumentByTqNumber(static_cast<unsigned short>(number));
}

bool CTqDocumentTabBar::IsCursorInside() const
{
    const QPoint point = mapFromGlobal(QCursor::pos());
    // The top row borders the main window's edge: the pointer there is
    // leaving.
    return point.y() != 0 && rect().contains(point);
}

CTqString CTqDocumentTabBar::WrapString(CTqString piece)
{
    if (piece.getLength() < kLongPiece)
        return piece;
    return CTqString(piece.left(6) + CTqString(L"~") + piece.right(1));
}

// --- Reactor events ------------------------------------------------------------

void CTqDocumentTabBar::DocumentCreated(CTqDocument* pDocument)
{
    AddDocumentTab(pDocument);
    if (CTqWorkspaceImpl* pArea = documentArea())
        pArea->SwitchDrawingTabVisibility();
}

void CTqDocumentTabBar::DocumentActivated(CTqDocument* pDocument)
{
    ActivateDocumentTab(pDocument);
}

void CTqDocumentTabBar::DocumentDestroyed(CTqDocument* pDocument, const CTqString& /*fileName*/)
{
    RemoveDocumentTab(pDocument);
    // The popup must never show, paint or activate a layout of a closed
    // drawing.
    CTqDrawingPreview* pPopup = CTqDrawingPreview::m_Instance;
    if (pPopup && pDocument && pPopup->m_pDocument == pDocument) {
        pPopup->HideWithList(true);
        pPopup->m_pDocument = nullptr;
    }
    if (CTqWorkspaceImpl* pArea = documentArea())
        pArea->SwitchDrawingTabVisibility();
}

void CTqDocumentTabBar::saveComplete(OdDbDatabase* pDb, const OdString& fileName)
{
    if (!pDb)
        return;
    const QString name = fileName.toQString();
    const QString extension = temporaryFileExtension();
    const CTqFileData* pData = fileDataOf(pDb);
    QString saved = name;
    if (pData && pData->IsCloudFile()) {
        saved = tqGetCloudFilename(*pData);
        if (saved.isEmpty())
            saved = pData->GetFileName().toQString();
    }
    // A temporary save (the automatic one) leaves the tab alone; an empty
    // extension would match every name.
    if (!extension.isEmpty() && saved.endsWith(extension))
        return;

    CTqDocumentManager* pManager = documentManager();
    CTqDocument* pDocument = pManager ? pManager->GetTqDocument(pDb) : nullptr;
    if (!pDocument)
        return;
    const int index = GetTabIndexByDocumentNumber(pDocument->GetTqNumber());

    bool bUpdate = true;
    const QString folder = QDir::toNativeSeparators(QFileInfo(name).path());
    if (folder != autoSaveFolder()) {
        const QString newText = QFileInfo(name).fileName();
        QString oldText = tabText(index);
        const bool bMarked = oldText.endsWith(QLatin1Char('*'));
        if (bMarked)
            oldText.chop(1);
        setTabText(index, newText);
        setTabIcon(index, QIcon(QString()));
        bUpdate = !bMarked || oldText != newText;
    }

    if (pDb->hasHeaderValue(L"UPDATETHUMBNAIL")
        && (pDb->headerValue(L"UPDATETHUMBNAIL")->getInt16() & kThumbnailOnSave)) {
        const OdDbBlockTableRecordPtr pBlock =
            OdDbBlockTableRecord::cast(pDb->getActiveLayoutBTRId().openObject().get());
        CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
        if (!pBlock.isNull() && pCommands)
            pCommands->UpdateThumbNail(pBlock->getLayoutId());
    }

    if (bUpdate)
        Update();
}

void CTqDocumentTabBar::commandWillStart(OdEdCommand* /*pCommand*/,
                                         OdEdCommandContext* /*pContext*/)
{
    EnsurePopup()->HideWithList(true);
}

void CTqDocumentTabBar::commandCancelled(OdEdCommand* /*pCommand*/,
                                         OdEdCommandContext* /*pContext*/)
{
    OnDirtyEvent();
}

void CTqDocumentTabBar::commandEnded(OdEdCommand* pCommand, OdEdCommandContext* /*pContext*/)
{
    const OdString name = pCommand ? pCommand->localName() : OdString();
    // Switching drawings and selecting change no drawing.
    if (name == OdString(L"SETACTIVEDOCUMENT") || name == OdString(L"MAINSELECT"))
        return;
    OnDirtyEvent();
}

CTqDrawingPreview* CTqDocumentTabBar::EnsurePopup()
{
    if (!CTqDrawingPreview::m_Instance)
        CTqDrawingPreview::m_Instance = new CTqDrawingPreview(this, this, 10, 160, 180);
    return CTqDrawingPreview::m_Instance;
}

// --- Activation ----------------------------------------------------------------

void CTqDocumentTabBar::ActivateLayout(CTqDocument* pDocument, OdString layoutName)
{
    // A popup may still hold a drawing that has closed since.
    if (!CTqDrawingPreview::IsOpen(pDocument))
        return;
    if (pDocument != ACTIVE_DOCUMENT())
        ActivateDocumentByDocumentNumber(pDocument->GetTqNumber());
    CTqSystemServices::CTqExpressionParserData data = TqHiddenCommandAllowed();
    // A layout name with blanks stays one word.
    data.Set(CTqSystemServices::CTqExpressionParserData::kIgnoreWhiteSpace);
    SendCommand(true, pDocument, &data,
                TqCommandChain(TqResult::kCancel, TqResult::kCancel, OdResBuf::kRtString,
                      L"_.SHEET_CONTROL", OdResBuf::kRtString, L"_ACTIVATE", OdResBuf::kRtString,
                      layoutName.c_str(), TqResult::kNone));
    const CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
    if (QWidget* pWindow = pCommands ? pCommands->GetDocumentWindow() : nullptr)
        pWindow->activateWindow();
}

void CTqDocumentTabBar::OnTabChanged(int /*index*/)
{
    if (CTqDrawingPreview* pPopup = CTqDrawingPreview::m_Instance)
        pPopup->HideWithList(false);
}

void CTqDocumentTabBar::OnTabCloseRequest(int index)
{
    if (CTqDrawingPreview* pPopup = CTqDrawingPreview::m_Instance)
        pPopup->SetHideMode(true, false);
    CloseDocument(GetDocumentNumberByTabIndex(index));
}

void CTqDocumentTabBar::AddAllDocuments()
{
    CTqDocumentManager* pManager = documentManager();
    if (!pManager)
        return;
    for (unsigned short i = 0; i < pManager->GetDocumentCount(); ++i)
        AddDocumentTab(pManager->GetDocumentByIndex(i));
    ActivateDocumentTab(ACTIVE_DOCUMENT());
}

// --- Pointer -------------------------------------------------------------------

void CTqDocumentTabBar::mousePressEvent(QMouseEvent* pEvent)
{
    int index = m_nHoverIndex;
    if (index == -3) {
        index = tabAt(pEvent->pos());
        m_nHoverIndex = index;
    }
    const int number = GetDocumentNumberByTabIndex(index);
    // After a release only a move finds the tab again: a second press in
    // place would send a second activation behind the first.
    if (number < 0)
        m_nHoverIndex = -3;
    else
        QTabBar::mousePressEvent(pEvent);
    CTqDrawingPreview* pPopup = CTqDrawingPreview::m_Instance;
    if (pPopup)
        pPopup->SetHideMode(true, false);
    if (number >= 0 && pEvent->button() == Qt::LeftButton) {
        ActivateDocumentByDocumentNumber(number);
        m_bPressActivated = true;
    }
    if (pPopup && pPopup->m_pTimer)
        pPopup->m_pTimer->stop();
}

void CTqDocumentTabBar::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QTabBar::mouseReleaseEvent(pEvent);
    if (CTqDrawingPreview* pPopup = CTqDrawingPreview::m_Instance)
        pPopup->SetHideMode(true, false);
    if (m_nHoverIndex != -3)
        m_nHoverIndex = -2;
    m_bPressActivated = false;
}

CTqString CTqDocumentTabBar::ToolTipPath(const CTqString& path)
{
    if (path.getLength() <= kLongPath)
        return path;
    const std::vector<CTqString> pieces = pathPieces(path);
    const CTqString separator(QString(QDir::separator()));
    CTqString text = pieces.front() + separator;
    for (size_t i = 1; i + 1 < pieces.size(); ++i)
        text += WrapString(pieces[i]) + separator;
    if (pieces.size() >= 2)
        text += pieces.back();
    return text;
}

void CTqDocumentTabBar::mouseMoveEvent(QMouseEvent* pEvent)
{
    QTabBar::mouseMoveEvent(pEvent);
    const int index = tabAt(pEvent->pos());
    const int number = GetDocumentNumberByTabIndex(index);
    CTqDocumentManager* pManager = documentManager();
    CTqDocument* pDocument =
        number >= 0 && pManager
            ? pManager->GetDocumentByTqNumber(static_cast<unsigned short>(number))
            : nullptr;

    if (pDocument) {
        m_pToolTipTimer->stop();
        m_strToolTip = ToolTipPath(FullPathOf(pDocument));
        if (index != m_nHoverIndex)
            QToolTip::showText(QPoint(0, 0), QString());
        if (!m_bPressActivated)
            m_pToolTipTimer->start(1000);
    }

    if (index == m_nHoverIndex)
        return;
    if (index == -1) {
        m_nHoverIndex = -1;
        return;
    }

    CTqDrawingPreview* pPopup = CTqDrawingPreview::m_Instance;
    if (pPopup && pPopup->m_pListWidget)
        pPopup->m_pListWidget->hide();
    m_nHoverIndex = index;
    if (index < 0 || index > count())
        return;

    if (!rect().contains(pEvent->pos())) {
        if (pPopup)
            pPopup->SetHideMode(true, false);
        return;
    }

    const QRect tab = tabRect(index);
    const QPoint anchor = mapToGlobal(QPoint(static_cast<int>(tab.x() + tab.width() * 0.5),
                                             tab.y()));
    int hintHeight = minimumSizeHint().height();
    if (hintHeight <= 0)
        hintHeight = height();
    const int bottom = anchor.y() + hintHeight;

    if (number >= 0 && pDocument && pPopup) {
        pPopup->UpdateCurrentDesktopScreenIndex(pEvent->globalPos().x());
        pPopup->m_pDocument = pDocument;
        pPopup->UpdateGeometryData();
        pPopup->m_ptAnchor = QPoint(anchor.x(), bottom);
        pPopup->m_nAnchorMode = CTqDrawingPreview::kBelow;
        pPopup->CalculateGeometry(0);
        UpdatePreviewData(pDocument);
    }
    if (!m_bPressActivated && pPopup)
        pPopup->Show(pEvent->globalPos(), QPoint(anchor.x(), bottom), CTqDrawingPreview::kBelow,
                     true, tab.width());
}

void CTqDocumentTabBar::wheelEvent(QWheelEvent* /*pEvent*/)
{
    // The wheel would switch the current tab without activating its drawing.
}

void CTqDocumentTabBar::leaveEvent(QEvent* /*pEvent*/)
{
    if (CTqDrawingPreview* pPopup = CTqDrawingPreview::m_Instance)
        pPopup->SetHideMode(true, false);
    if (!IsCursorInside())
        m_nHoverIndex = -1;
    m_pToolTipTimer->stop();
}

void CTqDocumentTabBar::showToolTip()
{
    CTqMainFrame* pFrame = mainFrame();
    const bool bTextWindow = pFrame && pFrame->IsTextWindowVisible();
    if (!bTextWindow && !QToolTip::isVisible()) {
        const QPoint pointer = QCursor::pos();
        QToolTip::showText(
            QPoint(pointer.x(), static_cast<int>(pointer.y() - (height() + 0.5) * 2)),
            m_strToolTip.toQString(), this);
    }
    m_pToolTipTimer->stop();
}

// --- Painting ------------------------------------------------------------------

bool CTqDocumentTabBar::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Show)
        setStyleSheet(StyleSheetString());
    const bool bResult = QTabBar::event(pEvent);
    if (pEvent->type() == QEvent::Paint && ribbonTheme() >= kFirstDarkTheme) {
        QPainter painter(this);
        painter.setPen(CTqUtils::GetMosvaneColor(CTqUtils::kPanelBackground));
        const QRect frame = geometry();
        painter.drawRect(QRect(frame.topLeft(), QPoint(frame.right(), frame.bottom() - 1)));
    }
    return bResult;
}

void CTqDocumentTabBar::showEvent(QShowEvent* pEvent)
{
    const bool bDark = ribbonTheme() >= kFirstDarkTheme;
    QPalette colours = palette();
    colours.setBrush(QPalette::All, QPalette::WindowText,
                     QBrush(CTqUtils::GetMosvaneColor(bDark ? CTqUtils::kText
                                                            : CTqUtils::kFrame)));
    setPalette(colours);
    QTabBar::showEvent(pEvent);
}

QSize CTqDocumentTabBar::tabSizeHint(int index) const
{
    // Every tab is as wide as the others: long names are elided instead.
    QSize size = QTabBar::tabSizeHint(index);
    size.setWidth(16 * fontMetrics().horizontalAdvance(QLatin1Char('W')));
    return size;
}

QSize CTqDocumentTabBar::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}
