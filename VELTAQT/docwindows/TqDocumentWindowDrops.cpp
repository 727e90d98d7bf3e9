#include "TqDocumentWindow.h"

#include "TqDropSourceOverride.h"

#include "commands/TqCommandDocument.h"
#include "commands/TqSendCommand.h"

#include <commandsbase/TqDesignResourceData.h>
#include <commandsbase/TqDropGeometryData.h>
#include <kernel/TqFileFormat.h>
#include <kernel/TqLispString.h>
#include <kernel/TqResources.h>
#include <kernel/TqResult.h>
#include <renderbase/TqInputPointManagerImpl.h>

#include <kit/OdGePoint3d.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxDynamicLinker.h>

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QStringList>
#include <QUrl>

namespace {

QObject* g_pDropSourceOverride = nullptr;

// The text a drag out of one of the program's views carries, so that its
// drop on a drawing places the dragged geometry.
const QLatin1String kDropGeometryMarker("._DROPGEOMETRY");

bool isTiff(const QString& suffix)
{
    return suffix.compare(QLatin1String("tif"), Qt::CaseInsensitive) == 0
           || suffix.compare(QLatin1String("tiff"), Qt::CaseInsensitive) == 0;
}

bool isTiffDropEnabled()
{
    const CTqResources* pResources = GetTqResources();
    return pResources && pResources->IsTiffDropEnabled();
}

// A drawing file the window inserts: the kit's drawings and standards, and
// the program's own format while the resources enable it (the file-format
// table finds that only then), as opening a file reads them.
bool isDroppableDrawing(const QString& suffix)
{
    const CTqFileFormat* pFormat = TqFileFormatForSuffix(suffix);
    if (!pFormat)
        return false;
    if (pFormat->reader == ETqFileReader::kNative)
        return true;
    static const QStringList drawings = {QStringLiteral("dwg"), QStringLiteral("dxf"),
                                         QStringLiteral("dws")};
    return drawings.contains(QLatin1String(pFormat->suffix));
}

// Pictures go to the image command: the kinds every build reads, and TIFF
// while the resources take it.
bool isImageSuffix(const QString& suffix)
{
    static const QStringList images = {QStringLiteral("jpeg"), QStringLiteral("jpg"),
                                       QStringLiteral("png"), QStringLiteral("bmp"),
                                       QStringLiteral("gif")};
    return images.contains(suffix, Qt::CaseInsensitive) || (isTiff(suffix) && isTiffDropEnabled());
}

// What a drawing takes besides pictures and drawings: LISP files, scripts,
// menu macros and DGN underlays.
bool isDroppableSuffix(const QString& suffix)
{
    static const QStringList others = {QStringLiteral("lsp"), QStringLiteral("scr"),
                                       QStringLiteral("mcr"), QStringLiteral("dgn")};
    return others.contains(suffix, Qt::CaseInsensitive) || isImageSuffix(suffix)
           || isDroppableDrawing(suffix);
}

CTqInputPointManagerImpl* inputPointManager(CTqDocument* pDocument)
{
    CTqCommandDocument* pCommands = pDocument ? CTqCommandDocument::Of(pDocument) : nullptr;
    return pCommands ? pCommands->GetTqInputPointManager() : nullptr;
}

// The word the command takes for what the user asked of the drop.
const wchar_t* actionWord(Qt::DropAction action)
{
    if (action & Qt::MoveAction)
        return L"MOVE";
    if (action & Qt::CopyAction)
        return L"COPY";
    return L"LINK";
}

} // namespace

CTqDropSourceOverride::CTqDropSourceOverride(QObject* pSource)
    : m_pPrevious(g_pDropSourceOverride)
{
    g_pDropSourceOverride = pSource;
}

CTqDropSourceOverride::~CTqDropSourceOverride()
{
    g_pDropSourceOverride = m_pPrevious;
}

QObject* CTqDropSourceOverride::SourceOf(const QDropEvent* pEvent)
{
    return g_pDropSourceOverride ? g_pDropSourceOverride : pEvent->source();
}

bool CTqDocumentWindow::checkForValidDDEvent(QDropEvent* pEvent)
{
    const CTqCommandDocument* pCommands =
        m_pDocument ? CTqCommandDocument::Of(m_pDocument) : nullptr;
    if (pCommands && pCommands->IsCommandActive())
        return false;
    const QMimeData* pMimeData = pEvent ? pEvent->mimeData() : nullptr;
    if (!pMimeData)
        return false;
    for (const QUrl& url : pMimeData->urls()) {
        const QFileInfo file(url.toLocalFile());
        if (!file.isFile())
            continue;
        // The same suffix the drop routes by: a file without one is no
        // drawing, however it is named.
        if (isDroppableSuffix(file.suffix()))
            return true;
    }
    return HasDesignResourceData(pMimeData);
}

void CTqDocumentWindow::InsertImage(const QString& path)
{
    const CTqString file(path);
    TqSendCommand(true, m_pDocument, nullptr, OdResBuf::kRtString, L"_EDITIMAGE",
                  OdResBuf::kRtString, L"_Attach", OdResBuf::kRtString, file.c_str(),
                  TqResult::kNone);
}

void CTqDocumentWindow::InsertDGN(const QString& path)
{
    const CTqString file(path);
    TqSendCommand(true, m_pDocument, nullptr, OdResBuf::kRtString, L"_-ATTACHDGN",
                  OdResBuf::kRtString, file.c_str(), TqResult::kNone);
}

void CTqDocumentWindow::InsertBlock(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const CTqString file(path);
    if (suffix == QLatin1String("lsp")) {
        // The path is one LISP string whatever its characters: a quote in a
        // file name ends nothing and runs nothing.
        const CTqString text(
            QStringLiteral("(LOAD %1)\n").arg(TqLispStringLiteral(file).toQString()));
        TqSendCommand(true, m_pDocument, nullptr, OdResBuf::kRtString, text.c_str(),
                      TqResult::kNone);
    } else if (suffix == QLatin1String("scr") || suffix == QLatin1String("mcr")) {
        TqSendCommand(true, m_pDocument, nullptr, OdResBuf::kRtString, L"_LOADSCRIPT",
                      OdResBuf::kRtString, file.c_str(), TqResult::kNone);
    } else {
        TqSendCommand(true, m_pDocument, nullptr, OdResBuf::kRtString, L"_-INSERTBLOCK",
                      OdResBuf::kRtString, file.c_str(), TqResult::kNone);
    }
}

void CTqDocumentWindow::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (checkForValidDDEvent(pEvent))
        pEvent->acceptProposedAction();
}

void CTqDocumentWindow::dragMoveEvent(QDragMoveEvent* pEvent)
{
    if (!checkForValidDDEvent(pEvent))
        return;
    pEvent->acceptProposedAction();
    if (CTqInputPointManagerImpl* pManager = inputPointManager(m_pDocument))
        pManager->UpdateTrackers(pEvent);
}

void CTqDocumentWindow::dragLeaveEvent(QDragLeaveEvent* pEvent)
{
    pEvent->accept();
}

void CTqDocumentWindow::dropEvent(QDropEvent* pEvent)
{
    CTqInputPointManagerImpl* pManager = inputPointManager(m_pDocument);
    if (pManager)
        pManager->UpdateTrackers(pEvent);
    const QMimeData* pMimeData = pEvent->mimeData();
    if (!pMimeData) {
        pEvent->acceptProposedAction();
        return;
    }
    // What a drop sends must run now, as a command of its own: while a
    // command runs it would be taken as that command's input instead.
    const CTqCommandDocument* pCommands =
        m_pDocument ? CTqCommandDocument::Of(m_pDocument) : nullptr;
    if (!m_pDocument || (pCommands && pCommands->IsCommandActive()))
        return;

    if (HasDesignResourceData(pMimeData)) {
        OdRxDynamicLinker* pLinker = odrxDynamicLinker();
        const OdRxModulePtr pModule =
            pLinker ? pLinker->loadModule(OdString(L"TqDesignResources"), true) : OdRxModulePtr();
        if (auto* pHandler = dynamic_cast<CTqDesignResourcesDropHandler*>(pModule.get())) {
            pHandler->DropDesignResources(pMimeData);
            pEvent->acceptProposedAction();
            return;
        }
        // Without the module the data is handled as any other.
    }

    const QList<QUrl> urls = pMimeData->urls();
    // Only a drag of this program's own carries geometry to place: from
    // anywhere else the marker is just text, and the drop is one of files.
    if (CTqDropSourceOverride::SourceOf(pEvent) && pMimeData->hasText()
        && pMimeData->text().compare(kDropGeometryMarker, Qt::CaseInsensitive) == 0
        && !urls.isEmpty()) {
        const OdGePoint3d* pRubberLine = pManager ? pManager->GetRubberLinePoint() : nullptr;
        const OdGePoint3d point = pRubberLine ? *pRubberLine
                                  : pManager  ? pManager->GetPrimaryPoint()
                                              : OdGePoint3d();
        CTqSystemServices::CTqExpressionParserData data;
        data.Set(CTqSystemServices::CTqExpressionParserData::kHiddenCommandAllowed);
        // The command finds the drag's data under the token while it runs;
        // a send runs it to its end before it returns, and the data goes
        // with the scope.
        const CTqDropGeometryData::Scope dragged(pMimeData);
        const CTqString path(urls.front().toLocalFile());
        const CTqString token(dragged.Token());
        TqSendCommand(true, m_pDocument, &data, OdResBuf::kRtString, L"._DROPGEOMETRY ",
                      OdResBuf::kRtString, path.c_str(), OdResBuf::kRtPoint3d, &point,
                      OdResBuf::kRtString, actionWord(pEvent->dropAction()), OdResBuf::kRtString,
                      token.c_str(), TqResult::kNone);
        return;
    }

    if (urls.size() != 1)
        return;
    // Only a file here can be taken in; anything else would send a path
    // that names nothing.
    const QFileInfo file(urls.front().toLocalFile());
    if (!file.isFile())
        return;
    const QString suffix = file.suffix();
    if (isImageSuffix(suffix))
        InsertImage(file.absoluteFilePath());
    else if (suffix.compare(QLatin1String("dgn"), Qt::CaseInsensitive) == 0)
        InsertDGN(file.absoluteFilePath());
    else
        InsertBlock(file.absoluteFilePath());
    pEvent->acceptProposedAction();
}
