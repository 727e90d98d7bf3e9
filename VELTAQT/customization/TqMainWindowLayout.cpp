#include "TqMainWindowLayout.h"

#include "TqUIImpl.h"

#include <settings/TqTypedSettings.h>

#include <kernel/TqHostAppServices.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesSystem.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqSettings.h>
#include <kernel/TqSystemFiles.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUIToolbarItem.h>
#include <kernel/TqUtils.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QStringList>
#include <QWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

CTqMainWindowLayout* s_pLayout = nullptr;

// The keys of one toolbar's and one dock's entry, in the order they are
// written.
const char* const kVersionKey = "version";
const char* const kToolBarKeys[] = {"visible", "area", "row", "column", "floating", "position"};
const char* const kDockKeys[] = {"x",       "y",     "w",            "h",
                                 "widW",    "widH",  "visible",      "ontop",
                                 "docktabindex", "floating", "dockpos", "isautohideenabled"};

// The version the group is written in; version 1 is converted when met.
constexpr int kVersion = 2;

// The palette that lists the drawings to recover after a crash.
const char* const kRecoveryPalette = "drawingrecoverymanager";
// What the recovery leaves in the temporary folder while drawings wait.
const char* const kRecoveryMarker = "DRM.scr";
const char* const kRecoveryList = "/DrawingRecoverData.xml";
constexpr int kRecoveryMode = 2;

// The markers of the version-1 main-window state stream.
constexpr qint32 kStateMarker = 255;
constexpr quint8 kToolBarMarker = 0xFE;
constexpr quint8 kToolBarMarkerEx = 0xFC;
constexpr quint8 kDockAreasMarker = 0xFD;
constexpr quint8 kSequenceMarker = 0xFC;
constexpr quint8 kTabMarker = 0xFA;
constexpr quint8 kWidgetMarker = 0xFB;
// Deeper dock trees than any window holds: the stream is damaged, and the
// reader's stack must not grow with what a file brings.
constexpr int kMaxDockTreeDepth = 64;

QString Key(const char* key)
{
    return QString::fromLatin1(key);
}

QString Name(int index)
{
    return QLatin1String(CTqUIImpl::s_ProfileNames[index]);
}

QString WindowGroup()
{
    return Name(CTqUIImpl::kWindowGroup);
}

// "window/<part>/<name>": one toolbar's or one dock's entry.
QString EntryGroup(int part, const QString& name)
{
    return WindowGroup() + QLatin1Char('/') + Name(part) + QLatin1Char('/') + name;
}

QString PartGroup(int part)
{
    return WindowGroup() + QLatin1Char('/') + Name(part);
}

// The version-1 area index (left, right, top, bottom) as a Qt area; 0 when
// the index is out of range.
int AreaOfIndex(qint32 index)
{
    switch (index) {
    case 0: return Qt::LeftToolBarArea;
    case 1: return Qt::RightToolBarArea;
    case 2: return Qt::TopToolBarArea;
    case 3: return Qt::BottomToolBarArea;
    default: return 0;
    }
}

CTqProfile* CurrentProfile()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
    return pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
}

CTqSystemFiles* CurrentSystemFiles()
{
    CTqProfile* pProfile = CurrentProfile();
    return pProfile ? pProfile->GetSystemFiles() : nullptr;
}

bool IsTopLevelMode()
{
    CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile();
    CTqPreferencesSystem* pSystem = pPreferences ? pPreferences->System() : nullptr;
    return pSystem && pSystem->GetTopLevelMode();
}

// Whether a crash left drawings for the recovery to offer: the recovery is
// on and its marker lies in the profile's temporary folder.
bool IsRecoveryPending()
{
    CTqHostAppServices* pHost = GetTqHostAppServices();
    if (!pHost || pHost->getRECOVERYMODE() != kRecoveryMode)
        return false;
    CTqSystemFiles* pFiles = CurrentSystemFiles();
    if (!pFiles)
        return false;
    const QString temp = pFiles->GetTempPath().toQString();
    return !temp.isEmpty() && QFileInfo::exists(temp + QLatin1String(kRecoveryMarker));
}

// A file, not a folder: an empty name joined to a folder names the folder.
bool IsFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// Whether one entry of the recovery list still has a file to recover
// from: its autosave, its backup, the drawing itself or its recovery file.
bool IsRecoverable(const QString& file, const QString& saveFile, const QString& recoveryFile,
                   const QString& autosaveFolder)
{
    if (!saveFile.isEmpty() && IsFile(QStringLiteral("%1%2").arg(autosaveFolder, saveFile)))
        return true;
    if (!file.isEmpty()) {
        const QFileInfo info(file);
        if (IsFile(info.path() + QDir::separator() + info.completeBaseName()
                   + QLatin1String(".bak")))
            return true;
        if (IsFile(file))
            return true;
    }
    return IsFile(recoveryFile);
}

// Whether the recovery list names a drawing that can still be recovered.
// A list that cannot be read or parsed, or whose root is not "List",
// names none.
bool HasRecoverableDrawing(const QString& listPath, const QString& autosaveFolder)
{
    QFile file(listPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    reader.setNamespaceProcessing(true);
    struct Entry
    {
        QString file, saveFile, recoveryFile;
    };
    std::vector<Entry> entries;
    int depth = 0;
    bool bRootSeen = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1) {
                if (reader.qualifiedName() != QLatin1String("List"))
                    return false;
                bRootSeen = true;
            } else if (depth == 2 && reader.qualifiedName() == QLatin1String("RecoveryInfo")) {
                const QXmlStreamAttributes attributes = reader.attributes();
                entries.push_back({attributes.value(QLatin1String("File")).toString(),
                                   attributes.value(QLatin1String("SaveFile")).toString(),
                                   attributes.value(QLatin1String("RecoveryFile")).toString()});
            }
            break;
        case QXmlStreamReader::EndElement: --depth; break;
        default: break;
        }
    }
    // A list damaged anywhere is not trusted, even where it reads well.
    if (reader.hasError() || !bRootSeen)
        return false;
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) {
        return IsRecoverable(entry.file, entry.saveFile, entry.recoveryFile, autosaveFolder);
    });
}

// A stored size scaled for the display; a value the scale would carry out
// of range stays at the nearest end rather than wrapping.
int Scaled(int value, double factor)
{
    const double scaled = std::trunc(value * factor);
    if (scaled >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (scaled <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(scaled);
}

CTqMainFrame* FrameOf(QMainWindow* pWindow)
{
    if (auto* pFrame = dynamic_cast<CTqMainFrame*>(pWindow))
        return pFrame;
    return GetTqMainFrame();
}

} // namespace

CTqMainWindowLayout::CTqMainWindowLayout(LayoutState state) : m_state(state) {}

CTqMainWindowLayout::~CTqMainWindowLayout()
{
    if (s_pLayout == this)
        s_pLayout = nullptr;
}

// ------------------------------------------------------------ the live window

bool CTqMainWindowLayout::applyTo(QMainWindow* pWindow, int mode, CTqMainFrame::CTqDock* pDock)
{
    CTqMainFrame::CTqToolBars* pToolBars = (mode & kToolBars) ? tqToolBars() : nullptr;
    // Hiding first lets the docks take the room the hidden toolbars leave.
    if (pToolBars)
        pToolBars->RestoreState(m_state, 16);

    if (mode & kDocks) {
        if (CTqMainFrame* pFrame = FrameOf(pWindow)) {
            std::vector<CTqMainFrame::CTqDock*> docks = pFrame->GetDocks();
            const auto tabIndex = [this](CTqMainFrame::CTqDock* pCandidate) {
                const DockWidgetData* pData = dockWidgetData(pCandidate->GetObjectName());
                return pData && pData->docktabindex != -1 ? pData->docktabindex : INT_MAX;
            };
            std::stable_sort(docks.begin(), docks.end(),
                             [&](CTqMainFrame::CTqDock* pLeft, CTqMainFrame::CTqDock* pRight) {
                                 return tabIndex(pLeft) < tabIndex(pRight);
                             });

            // One per area: a later dock of the same area replaces an earlier one.
            std::map<int, CTqMainFrame::CTqDock*> onTop;
            std::map<int, CTqMainFrame::CTqDock*> forced;
            for (CTqMainFrame::CTqDock* pCandidate : docks) {
                const DockWidgetData* pData = dockWidgetData(pCandidate->GetObjectName());
                if (!pData)
                    continue;
                if (!pDock || pCandidate == pDock)
                    pCandidate->RestoreState(*pData);
                if (pData->ontop)
                    onTop[pData->dockpos] = pCandidate;
                if (pCandidate->GetForceVisibleRestart())
                    forced[pData->dockpos] = pCandidate;
            }
            // The raised palette is the shown tab of its group.
            for (const auto& [area, pForced] : forced)
                pForced->GetQWidget()->raise();
            for (const auto& [area, pOnTop] : onTop) {
                if (!forced.count(area))
                    pOnTop->GetQWidget()->raise();
            }
        }
    }

    if (pToolBars)
        pToolBars->RestoreState(m_state, 0);

    if ((mode & kGeometry) && pWindow && !m_geometry.isEmpty())
        pWindow->restoreGeometry(m_geometry);
    return true;
}

void CTqMainWindowLayout::getFrom(QMainWindow* pWindow, int mode, int state)
{
    if ((mode & kToolBars) && state == kWithDocuments) {
        if (CTqMainFrame::CTqToolBars* pToolBars = tqToolBars())
            pToolBars->RecordState(false, m_state, false);
    }
    if (mode & kDocks) {
        if (CTqMainFrame* pFrame = FrameOf(pWindow)) {
            for (CTqMainFrame::CTqDock* pDock : pFrame->GetDocks()) {
                const QString name = pDock->GetObjectName().toQString();
                if (name.isEmpty())
                    continue;
                if (state == kWithDocuments || pDock->GetVisibleOnNoDocument())
                    m_docks[name.toLower()] = pDock->SaveState();
            }
        }
    }
    if ((mode & kGeometry) && pWindow && state == kWithDocuments)
        m_geometry = pWindow->saveGeometry();
}

void CTqMainWindowLayout::getFromWorkspace(int mode, bool bClear)
{
    if (mode & kToolBars) {
        if (CTqMainFrame::CTqToolBars* pToolBars = tqToolBars())
            pToolBars->RecordState(true, m_state, bClear);
    }
    if (mode & kDocks) {
        if (CTqMainWindowLayout* pLayout = tqMainWindowLayout(m_state))
            pLayout->m_docks.clear();
    }
}

void CTqMainWindowLayout::saveDockWidgetState(QWidget* pWidget)
{
    auto* pDock = dynamic_cast<CTqMainFrame::CTqDock*>(pWidget);
    if (!pDock)
        return;
    const QString name = pDock->GetObjectName().toQString();
    if (!name.isEmpty())
        m_docks[name.toLower()] = pDock->SaveState();
}

// ------------------------------------------------------------ entries

ToolBarData* CTqMainWindowLayout::toolBarData(const CTqString& name, bool bCreate)
{
    const QString key = name.toQString().toLower();
    const auto found = m_toolBars.find(key);
    if (found != m_toolBars.end() && found->second.recorded)
        return &found->second;
    if (!bCreate)
        return nullptr;
    ToolBarData data;
    if (CTqMainFrame::CTqToolBars* pToolBars = tqToolBars()) {
        if (CTqUIToolbarItem* pItem = pToolBars->FindItem(name))
            data = pItem->GetData();
    }
    ToolBarData& entry = m_toolBars[key];
    entry = data;
    return &entry;
}

const DockWidgetData* CTqMainWindowLayout::dockWidgetData(const CTqString& name) const
{
    const auto found = m_docks.find(name.toQString().toLower());
    return found == m_docks.end() ? nullptr : &found->second;
}

void CTqMainWindowLayout::setDockWidgetData(const CTqString& name, const DockWidgetData& data)
{
    m_docks[name.toQString().toLower()] = data;
}

// ------------------------------------------------------------ settings, version 2

void CTqMainWindowLayout::save(CTqTypedSettings* pSettings, int mode)
{
    if (!pSettings)
        return;
    const QString window = WindowGroup();
    pSettings->Write<int>(window, Key(kVersionKey), kVersion);

    if (mode & kToolBars) {
        pSettings->RemoveGroup(PartGroup(CTqUIImpl::kToolBarsKey));
        for (const auto& [name, data] : m_toolBars) {
            // A default nobody placed is no placement to keep.
            if (!data.recorded)
                continue;
            const QString group = EntryGroup(CTqUIImpl::kToolBarsKey, name);
            pSettings->Write<bool>(group, Key(kToolBarKeys[0]), data.visible);
            pSettings->Write<int>(group, Key(kToolBarKeys[1]), data.area);
            pSettings->Write<int>(group, Key(kToolBarKeys[2]), data.row);
            pSettings->Write<int>(group, Key(kToolBarKeys[3]), data.column);
            pSettings->Write<bool>(group, Key(kToolBarKeys[4]), data.floating);
            pSettings->Write<QString>(
                group, Key(kToolBarKeys[5]),
                QStringLiteral("%1;%2").arg(data.position.x()).arg(data.position.y()));
        }
    }

    if (mode & kDocks) {
        pSettings->RemoveGroup(PartGroup(CTqUIImpl::kDockWidgetsKey));
        for (const auto& [name, data] : m_docks) {
            const QString group = EntryGroup(CTqUIImpl::kDockWidgetsKey, name);
            const int numbers[] = {data.x, data.y, data.w, data.h, data.widW, data.widH};
            for (int i = 0; i < 6; ++i)
                pSettings->Write<int>(group, Key(kDockKeys[i]), numbers[i]);
            pSettings->Write<bool>(group, Key(kDockKeys[6]), data.visible);
            pSettings->Write<bool>(group, Key(kDockKeys[7]), data.ontop);
            pSettings->Write<int>(group, Key(kDockKeys[8]), data.docktabindex);
            pSettings->Write<bool>(group, Key(kDockKeys[9]), data.floating);
            pSettings->Write<int>(group, Key(kDockKeys[10]), data.dockpos);
            pSettings->Write<bool>(group, Key(kDockKeys[11]), data.isautohideenabled);
        }
    }

    if (mode & kGeometry)
        pSettings->Write<QByteArray>(window, Name(CTqUIImpl::kGeometryKey), m_geometry);
}

void CTqMainWindowLayout::load(CTqTypedSettings* pSettings, int mode, const CTqString& oldName)
{
    if (!pSettings)
        return;
    const QString window = WindowGroup();
    int version = 1;
    if (pSettings->HasKey(window, Key(kVersionKey)))
        version = pSettings->Read<int>(window, Key(kVersionKey));
    if (version == 1) {
        convertOldLayout(pSettings, oldName);
        version = kVersion;
    }
    // A later version's toolbars and docks may mean something else: only
    // the window's geometry, which Qt itself keeps compatible, is taken.
    if (version == kVersion) {
        if (mode & kToolBars)
            loadToolBars(pSettings);
        if (mode & kDocks)
            loadDockWidgets(pSettings);
    }
    if (mode & kGeometry)
        m_geometry = pSettings->Read<QByteArray>(window, Name(CTqUIImpl::kGeometryKey));
}

void CTqMainWindowLayout::loadToolBars(CTqTypedSettings* pSettings)
{
    m_toolBars.clear();
    for (const CTqString& subgroup : pSettings->GetGroups(PartGroup(CTqUIImpl::kToolBarsKey))) {
        const QString name = subgroup.toQString();
        const QString group = EntryGroup(CTqUIImpl::kToolBarsKey, name);
        ToolBarData data;
        data.recorded = true;
        data.visible = pSettings->Read<bool>(group, Key(kToolBarKeys[0]));
        data.area = pSettings->Read<int>(group, Key(kToolBarKeys[1]));
        data.row = pSettings->Read<int>(group, Key(kToolBarKeys[2]));
        data.column = pSettings->Read<int>(group, Key(kToolBarKeys[3]));
        data.floating = pSettings->Read<bool>(group, Key(kToolBarKeys[4]));
        const QStringList parts = pSettings->Read<QString>(group, Key(kToolBarKeys[5]))
                                      .split(QLatin1Char(';'), Qt::KeepEmptyParts);
        // A part that is no number reads as 0, as a missing key would.
        if (parts.size() >= 2)
            data.position = QPoint(parts.at(0).toInt(), parts.at(1).toInt());
        m_toolBars[name.toLower()] = data;
    }
}

void CTqMainWindowLayout::loadDockWidgets(CTqTypedSettings* pSettings)
{
    m_docks.clear();
    // Sizes stored before the layout knew the display scale are in device
    // pixels; a profile that says so keeps them.
    CTqSettings* pCurrent = GetTqCurrentSettings();
    const bool bSavedWithDpi =
        pCurrent && pCurrent->HasKey(WindowGroup(), Name(CTqUIImpl::kSaveDpiKey));
    const double factor = CTqUtils::dpiFactor();
    const bool bRecovery = IsRecoveryPending();
    std::map<QString, int> tabIndexes;

    for (const CTqString& subgroup :
         pSettings->GetGroups(PartGroup(CTqUIImpl::kDockWidgetsKey))) {
        const QString name = subgroup.toQString();
        const QString group = EntryGroup(CTqUIImpl::kDockWidgetsKey, name);
        DockWidgetData data;
        int* const numbers[] = {&data.x, &data.y, &data.w, &data.h, &data.widW, &data.widH};
        for (int i = 0; i < 6; ++i)
            *numbers[i] = pSettings->Read<int>(group, Key(kDockKeys[i]));
        data.visible = pSettings->Read<bool>(group, Key(kDockKeys[6]));
        data.ontop = pSettings->Read<bool>(group, Key(kDockKeys[7]));
        data.docktabindex = pSettings->Read<int>(group, Key(kDockKeys[8]));
        data.floating = pSettings->Read<bool>(group, Key(kDockKeys[9]));
        data.dockpos = pSettings->Read<int>(group, Key(kDockKeys[10]));
        data.isautohideenabled = pSettings->Read<bool>(group, Key(kDockKeys[11]));
        if (factor > 1.0 && !bSavedWithDpi) {
            data.w = Scaled(data.w, factor);
            data.h = Scaled(data.h, factor);
        }
        const QString key = name.toLower();
        m_docks[key] = data;
        if (bRecovery
            && ((data.visible && data.docktabindex != -1)
                || key == QLatin1String(kRecoveryPalette)))
            tabIndexes[key] = data.docktabindex;
    }
    updateDockWidgetsForDRM(tabIndexes);
}

void CTqMainWindowLayout::updateDockWidgetsForDRM(const std::map<QString, int>& tabIndexes)
{
    if (!IsRecoveryPending())
        return;
    CTqSystemFiles* pFiles = CurrentSystemFiles();
    if (!pFiles)
        return;
    const QString listPath = pFiles->GetUserDataPath().toQString() + QLatin1String(kRecoveryList);
    if (!HasRecoverableDrawing(listPath, pFiles->GetAutosavePath().toQString()))
        return;
    for (const auto& [name, tabIndex] : tabIndexes) {
        const auto found = m_docks.find(name);
        if (found == m_docks.end())
            continue;
        DockWidgetData& data = found->second;
        if (name == QLatin1String(kRecoveryPalette)) {
            data.visible = true;
            data.ontop = true;
            data.docktabindex = 0;
        } else {
            data.ontop = false;
            data.docktabindex = tabIndex + 1;
        }
    }
}

// ------------------------------------------------------------ settings, version 1

void CTqMainWindowLayout::convertOldLayout(CTqTypedSettings* pSettings, const CTqString& oldName)
{
    const QString window = WindowGroup();
    const QString layoutKey = Name(CTqUIImpl::kLayoutKey);
    QByteArray state =
        pSettings->Read<QByteArray>(window + QLatin1Char('/') + oldName.toQString(), layoutKey);
    if (state.isEmpty())
        state = pSettings->Read<QByteArray>(window, layoutKey);
    // A damaged state keeps what was read before the damage; the palettes
    // and the rewrite below do not depend on it.
    loadOldLayout(state);
    pSettings->RemoveKey(window, layoutKey);

    const QString docksKey = Name(CTqUIImpl::kDockWidgetsKey);
    const QStringList names = pSettings->Read<QString>(window, docksKey)
                                  .split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        const QByteArray bytes = pSettings->Read<QByteArray>(window, name);
        if (!bytes.isEmpty()) {
            DockWidgetData& data = m_docks[name.toLower()];
            QDataStream stream(bytes);
            bool visible = false, floating = false, ontop = false;
            qint32 x = 0, y = 0, w = 0, h = 0;
            // Fields are taken up to a short stream's end, no further.
            const auto ok = [&stream] { return stream.status() == QDataStream::Ok; };
            stream >> visible;
            if (ok())
                data.visible = visible;
            stream >> floating;
            if (ok())
                data.floating = floating;
            stream >> x >> y >> w >> h;
            if (ok()) {
                data.x = x;
                data.y = y;
                data.w = w;
                data.h = h;
            }
            stream >> ontop;
            if (ok())
                data.ontop = ontop;
        }
        pSettings->RemoveKey(window, name);
    }
    pSettings->RemoveKey(window, docksKey);

    // Only what was converted: a geometry stored beside the old layout has
    // not been read yet (the first load takes the toolbars alone), and
    // writing the layout's empty one would lose it.
    save(pSettings, kToolBars | kDocks);
}

bool CTqMainWindowLayout::loadOldLayout(const QByteArray& state)
{
    const bool bTopLevel = IsTopLevelMode();
    QDataStream stream(state);
    qint32 marker = 0;
    qint32 version = -1;
    stream >> marker >> version;
    if (stream.status() != QDataStream::Ok || marker != kStateMarker || version != 0)
        return false;
    while (!stream.atEnd()) {
        quint8 section = 0;
        stream >> section;
        if (stream.status() != QDataStream::Ok)
            return false;
        bool bRead = false;
        switch (section) {
        case kToolBarMarker:
        case kToolBarMarkerEx:
            bRead = loadOldToolBars(stream, section == kToolBarMarkerEx, bTopLevel);
            break;
        case kDockAreasMarker: bRead = loadOldDockAreas(stream); break;
        default: break;
        }
        if (!bRead)
            return false;
    }
    return stream.status() == QDataStream::Ok;
}

bool CTqMainWindowLayout::loadOldToolBars(QDataStream& stream, bool bExtended, bool bTopLevel)
{
    qint32 lines = 0;
    stream >> lines;
    if (stream.status() != QDataStream::Ok)
        return false;
    // The rows count across the areas of the section.
    for (qint32 line = 0; line < lines; ++line) {
        qint32 areaIndex = 0;
        qint32 items = 0;
        stream >> areaIndex >> items;
        if (stream.status() != QDataStream::Ok)
            return false;
        const int area = AreaOfIndex(areaIndex);
        if (area == 0)
            return false;
        for (qint32 item = 0; item < items; ++item) {
            QString name;
            quint8 shown = 0;
            qint32 position = 0, size = 0, packed0 = 0, packed1 = 0;
            stream >> name >> shown >> position >> size >> packed0;
            if (bExtended)
                stream >> packed1;
            // A count beyond the stream's end stops at the end.
            if (stream.status() != QDataStream::Ok)
                return false;
            if (name.isEmpty())
                continue;
            const bool bFloatingBit = bExtended && (packed0 & 1);
            ToolBarData& data = m_toolBars[name.toLower()];
            data.recorded = true;
            data.visible = shown & 1;
            data.floating = bFloatingBit || bTopLevel;
            data.position = QPoint();
            if (bFloatingBit) {
                const quint32 bits0 = static_cast<quint32>(packed0);
                const quint32 bits1 = static_cast<quint32>(packed1);
                data.position = QPoint(static_cast<int>((bits0 >> 1) & 0xFFFF) - 0x7FFF,
                                       static_cast<int>(bits1 & 0xFFFF) - 0x7FFF);
            }
            data.area = area;
            data.row = line;
            data.column = item;
        }
    }
    return true;
}

bool CTqMainWindowLayout::loadOldDockAreas(QDataStream& stream)
{
    qint32 areas = 0;
    stream >> areas;
    if (stream.status() != QDataStream::Ok)
        return false;
    for (qint32 i = 0; i < areas; ++i) {
        qint32 areaIndex = 0, width = 0, height = 0;
        stream >> areaIndex >> width >> height;
        if (stream.status() != QDataStream::Ok)
            return false;
        const int area = AreaOfIndex(areaIndex);
        if (area == 0)
            return false;
        // Dock areas have the same values as toolbar areas.
        if (!loadOldDockWidgets(stream, static_cast<Qt::DockWidgetArea>(area)))
            return false;
    }
    // The central widget's size and the four corners' owners.
    qint32 skipped = 0;
    for (int i = 0; i < 6; ++i)
        stream >> skipped;
    return stream.status() == QDataStream::Ok;
}

bool CTqMainWindowLayout::loadOldDockWidgets(QDataStream& stream, Qt::DockWidgetArea area,
                                             int depth)
{
    if (depth > kMaxDockTreeDepth)
        return false;
    quint8 marker = 0;
    stream >> marker;
    if (marker == kTabMarker) {
        qint32 currentTab = 0;
        stream >> currentTab;
    } else if (marker != kSequenceMarker) {
        return false;
    }
    quint8 orientation = 0;
    qint32 count = 0;
    stream >> orientation >> count;
    if (stream.status() != QDataStream::Ok)
        return false;
    for (qint32 i = 0; i < count; ++i) {
        quint8 kind = 0;
        stream >> kind;
        if (stream.status() != QDataStream::Ok)
            return false;
        if (kind == kWidgetMarker) {
            QString name;
            quint8 flags = 0;
            qint32 numbers[4] = {};
            stream >> name >> flags >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3];
            if (stream.status() != QDataStream::Ok)
                return false;
            if (name.isEmpty())
                continue;
            // Visibility comes from the palette's own entry, not from here.
            DockWidgetData& data = m_docks[name.toLower()];
            if (flags & 2) {
                data.x = numbers[0];
                data.y = numbers[1];
                data.w = numbers[2];
                data.h = numbers[3];
                data.floating = true;
            } else {
                data.dockpos = area;
                data.floating = false;
            }
            data.isautohideenabled = false;
        } else if (kind == kSequenceMarker) {
            qint32 skipped = 0;
            for (int j = 0; j < 4; ++j)
                stream >> skipped;
            if (stream.status() != QDataStream::Ok
                || !loadOldDockWidgets(stream, area, depth + 1))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// ------------------------------------------------------------ access

CTqMainWindowLayout* tqMainWindowLayout(int slot)
{
    if (s_pLayout)
        return s_pLayout;
    CTqUIImpl* pUI = GetTqUIImpl();
    return pUI ? pUI->GetMainWindowLayout(slot) : nullptr;
}

void SetTqMainWindowLayout(CTqMainWindowLayout* pLayout)
{
    s_pLayout = pLayout;
}
