#include "TqUtils.h"

#include <cmath>

#include "TqResult.h"
#include "TqSystemServices.h"
#include "TqUI.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDxfCode.h>
#include <kit/OdGeMatrix3d.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdGsView.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <iterator>

namespace {

std::atomic<bool> s_bDynamicUcsEnabled{true};

// Shortest round-trip form: the text reads back to exactly this double, and
// never carries a locale's decimal comma.
QString realText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

struct StoredPaths
{
    QMutex mutex;
    QString applicationDir;
    QString applicationFile;
    QString workingDir;
};

StoredPaths& storedPaths()
{
    static StoredPaths paths;
    return paths;
}

QString stored(QString StoredPaths::*member)
{
    StoredPaths& paths = storedPaths();
    QMutexLocker lock(&paths.mutex);
    return paths.*member;
}

void store(QString StoredPaths::*member, const QString& path)
{
    StoredPaths& paths = storedPaths();
    QMutexLocker lock(&paths.mutex);
    paths.*member = path;
}

} // namespace

QString CTqUtils::applicationDirPath()
{
    const QString path = stored(&StoredPaths::applicationDir);
    if (!path.isEmpty())
        return path;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

CTqString CTqUtils::quoteString(const CTqString& text, bool bTypographic)
{
    const OdChar open = bTypographic ? OdChar(0x201C) : OdChar(L'"');
    const OdChar close = bTypographic ? OdChar(0x201D) : OdChar(L'"');
    return CTqString(OdString(open, 1) + text + OdString(close, 1));
}

QString CTqUtils::applicationFilePath()
{
    const QString path = stored(&StoredPaths::applicationFile);
    if (!path.isEmpty())
        return path;
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

QString CTqUtils::workingDirPath()
{
    const QString path = stored(&StoredPaths::workingDir);
    return path.isEmpty() ? QDir::currentPath() : path;
}

CTqString CTqUtils::ConvertFromArray(const std::vector<CTqString>& texts)
{
    CTqString joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            joined += L";";
        joined += texts[i];
    }
    return joined;
}

OdBinaryData CTqUtils::ConvertToBinaryData(const QByteArray& bytes)
{
    OdBinaryData chunk;
    chunk.resize(static_cast<OdBinaryData::size_type>(bytes.size()));
    std::copy(bytes.cbegin(), bytes.cend(), chunk.begin());
    return chunk;
}

QByteArray CTqUtils::ConvertToByteArray(const OdBinaryData& chunk)
{
    return QByteArray(reinterpret_cast<const char*>(chunk.getPtr()),
                      static_cast<int>(chunk.size()));
}

void SetApplicationDirPath(const QString& path)
{
    store(&StoredPaths::applicationDir, path);
}

void SetApplicationFilePath(const QString& path)
{
    store(&StoredPaths::applicationFile, path);
}

void SetWorkingDirPath(const QString& path)
{
    store(&StoredPaths::workingDir, path);
}

namespace {

double normalized(double angle)
{
    const double full = 2.0 * M_PI;
    double result = std::fmod(angle, full);
    if (result < 0.0)
        result += full;
    return result >= full ? 0.0 : result;
}

} // namespace

int CTqUtils::ConvertAngle(double* pOut, double value, int aunits)
{
    if (!pOut || !std::isfinite(value))
        return TqResult::kError;
    switch (aunits) {
    case 0:
    case 1:
    case 4:
        *pOut = value * M_PI / 180.0;
        return TqResult::kSuccess;
    case 2:
        *pOut = value * M_PI / 200.0;
        return TqResult::kSuccess;
    case 3:
        *pOut = value;
        return TqResult::kSuccess;
    default:
        return TqResult::kError;
    }
}

double CTqUtils::getRemAngleOf(double angle, bool /*bAngdir*/, double angbase)
{
    return normalized(angle - angbase);
}

double CTqUtils::getOrientationOf(double angle, bool /*bAngdir*/, double /*angbase*/)
{
    return normalized(angle);
}

int CTqUtils::ConvertToOSMODE(int mode)
{
    return mode >= 1 && mode <= 15 ? 1 << (mode - 1) : 0;
}

CTqString CTqUtils::getBaseString(int number)
{
    static const char* const kBaseMessages[] = {
        QT_TRANSLATE_NOOP("CTqUtils", "Invalid input."),
        QT_TRANSLATE_NOOP("CTqUtils", "Point or option keyword required."),
        QT_TRANSLATE_NOOP("CTqUtils", "Requires an integer value."),
        QT_TRANSLATE_NOOP("CTqUtils", "The command could not be completed."),
    };
    if (number < 0 || number >= static_cast<int>(std::size(kBaseMessages)))
        return CTqString();
    return CTqString(QCoreApplication::translate("CTqUtils", kBaseMessages[number]));
}

bool CTqUtils::isDynamicUcsEnabled()
{
    return s_bDynamicUcsEnabled;
}

void CTqUtils::SetDynamicUcsEnabled(bool bEnabled)
{
    s_bDynamicUcsEnabled = bEnabled;
}

int CTqUtils::ConvertToString(CTqString& text, const OdResBuf* pValue,
                              const CTqUnitsFormatter* /*pFormatter*/, int format)
{
    text = CTqString();
    if (!pValue || format != 0)
        return TqResult::kError;
    const int restype = pValue->restype();
    if (restype == OdResBuf::kRtPoint2d) {
        const OdGePoint2d point = pValue->getPoint2d();
        text = CTqString(realText(point.x) + QLatin1Char(',') + realText(point.y));
        return TqResult::kSuccess;
    }
    switch (OdDxfCode::_getType(restype)) {
    case OdDxfCode::Name:
    case OdDxfCode::String:
    case OdDxfCode::LayerName:
        text = CTqString(pValue->getString());
        return TqResult::kSuccess;
    case OdDxfCode::Bool:
    case OdDxfCode::Integer8:
    case OdDxfCode::Integer16:
    case OdDxfCode::Integer32:
    case OdDxfCode::Integer64:
        text = CTqString(QString::number(static_cast<qlonglong>(pValue->getInt64())));
        return TqResult::kSuccess;
    case OdDxfCode::Double:
    case OdDxfCode::Angle:
        text = CTqString(realText(pValue->getDouble()));
        return TqResult::kSuccess;
    case OdDxfCode::Point: {
        const OdGePoint3d point = pValue->getPoint3d();
        text = CTqString(realText(point.x) + QLatin1Char(',') + realText(point.y)
                         + QLatin1Char(',') + realText(point.z));
        return TqResult::kSuccess;
    }
    default:
        return TqResult::kError;
    }
}

int CTqUtils::ValidateFontType(int fontType, const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return 2;
    const QString suffix = info.suffix().toLower();
    const bool bShx = suffix == QLatin1String("shx");
    const bool bTrueType = suffix == QLatin1String("ttf") || suffix == QLatin1String("ttc")
                        || suffix == QLatin1String("otf");
    switch (fontType) {
    case 0:
        return bShx || bTrueType ? 0 : 1;
    case 2:
        return bTrueType ? 0 : 1;
    case 1:
    case 3:
    case 4:
        return bShx ? 0 : 1;
    default:
        return 1;
    }
}

namespace {

struct SchemeColour
{
    int role;
    QRgb light;
    QRgb dark;
};

// Dark grey panels with light text in the dark scheme, so text stays
// readable in both.
constexpr SchemeColour kSchemeColours[] = {
    {CTqUtils::kPanelBackground, qRgb(0xf0, 0xf0, 0xf0), qRgb(0x2b, 0x2d, 0x30)},
    {CTqUtils::kGradientEnd, qRgb(0xd6, 0xd8, 0xdc), qRgb(0x3a, 0x3d, 0x41)},
    {CTqUtils::kGradientBegin, qRgb(0xf5, 0xf6, 0xf7), qRgb(0x33, 0x35, 0x39)},
    {CTqUtils::kHighlight, qRgb(0x3d, 0x7a, 0xd6), qRgb(0x5a, 0x9b, 0xe8)},
    {CTqUtils::kText, qRgb(0x1e, 0x1e, 0x1e), qRgb(0xe3, 0xe5, 0xe8)},
    {CTqUtils::kFrame, qRgb(0x5f, 0x63, 0x6b), qRgb(0x5c, 0x60, 0x66)},
};

} // namespace

QColor CTqUtils::GetMosvaneColor(int role)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    const bool bDark = pServices && pServices->GetRibbonTheme() > 1;
    for (const SchemeColour& colour : kSchemeColours) {
        if (colour.role == role)
            return QColor(bDark ? colour.dark : colour.light);
    }
    return QColor();
}

CTqString CTqUtils::getKwdDefaultColor()
{
    return CTqString(GetMosvaneColor(kHighlight).name());
}

namespace {

std::atomic<double> s_dpiFactor{0.0};

} // namespace

double CTqUtils::dpiFactor()
{
    const double factor = s_dpiFactor.load();
    if (factor > 0.0)
        return factor;
    QScreen* pScreen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                           ? QGuiApplication::primaryScreen()
                           : nullptr;
    return pScreen ? pScreen->devicePixelRatio() : 1.0;
}

void CTqUtils::SetDpiFactor(double factor)
{
    s_dpiFactor.store(factor > 0.0 ? factor : 0.0);
}

namespace {

struct BuiltInIcon
{
    int id;
    const char* path;
};

// Other built-in numbers join this table as their pictures are drawn.
constexpr BuiltInIcon kBuiltInIcons[] = {
    {CTqUtils::kIconNew, ":/tqkernel/icons/file_new.svg"},
    {CTqUtils::kIconNewWithFrame, ":/tqkernel/icons/file_new_frame.svg"},
    {CTqUtils::kIconOpen, ":/tqkernel/icons/file_open.svg"},
    {CTqUtils::kIconSave, ":/tqkernel/icons/file_save.svg"},
    {CTqUtils::kIconSaveAll, ":/tqkernel/icons/file_save_all.svg"},
    {CTqUtils::kIconSaveAs, ":/tqkernel/icons/file_save_as.svg"},
    {CTqUtils::kIconClose, ":/tqkernel/icons/file_close.svg"},
    {CTqUtils::kIconCloseAll, ":/tqkernel/icons/file_close_all.svg"},
    {CTqUtils::kIconCloseOthers, ":/tqkernel/icons/file_close_others.svg"},
    {CTqUtils::kIconMakeFirstTab, ":/tqkernel/icons/tab_first.svg"},
    {CTqUtils::kIconMakeLastTab, ":/tqkernel/icons/tab_last.svg"},
    {CTqUtils::kIconHelp, ":/tqkernel/icons/help.svg"},
    {CTqUtils::kIconActiveMark, ":/tqkernel/icons/active_mark.svg"},
    {CTqUtils::kIconCloudStorage, ":/tqkernel/icons/cloud_storage.svg"},
    {CTqUtils::kIconCloudCommenting, ":/tqkernel/icons/cloud_commenting.svg"},
    {CTqUtils::kIconMatrixArrowRight, ":/tqkernel/icons/matrix_arrow_right.svg"},
    {CTqUtils::kIconMatrixArrowLeft, ":/tqkernel/icons/matrix_arrow_left.svg"},
    {CTqUtils::kIconMatrixChevronClosed, ":/tqkernel/icons/matrix_chevron_closed.svg"},
    {CTqUtils::kIconMatrixChevronOpened, ":/tqkernel/icons/matrix_chevron_opened.svg"},
};

// The toolbar icon edge of a profile whose display preferences were never
// changed.
constexpr int kDefaultToolbarsIconSize = 20;

} // namespace

QIcon CTqUtils::GetIcon(int id, bool /*bThemed*/, bool bDisabled)
{
    const auto it = std::find_if(std::begin(kBuiltInIcons), std::end(kBuiltInIcons),
                                 [id](const BuiltInIcon& icon) { return icon.id == id; });
    if (it == std::end(kBuiltInIcons))
        return QIcon();
    QIcon icon(QString::fromLatin1(it->path));
    if (!bDisabled)
        return icon;
    // The greyed look becomes the icon's normal one, at the sizes the
    // program shows these icons.
    QIcon greyed;
    for (const int edge : {16, 32})
        greyed.addPixmap(icon.pixmap(edge, edge, QIcon::Disabled));
    return greyed;
}

int CTqUtils::GetToolbarsIconSize()
{
    const CTqUI* pUI = GetTqUI();
    const int size = pUI ? pUI->GetToolbarIconSize() : -1;
    return size > 0 ? size : kDefaultToolbarsIconSize;
}

QString CTqUtils::getDWGVersion(int version, bool bWithCode)
{
    static const struct
    {
        int number;
        const char* release;
        const char* code;
    } kReleases[] = {{OdDb::kDHL_1032, "R2018", "AC1032"}, {OdDb::kDHL_1027, "R2013", "AC1027"},
                     {OdDb::kDHL_1024, "R2010", "AC1024"}, {OdDb::kDHL_1021, "R2007", "AC1021"},
                     {OdDb::kDHL_1018, "R2004", "AC1018"}, {OdDb::kDHL_1015, "R2000", "AC1015"},
                     {OdDb::kDHL_1009, "R12", "AC1009"}};
    for (const auto& release : kReleases) {
        if (release.number != version)
            continue;
        QString text = QString::fromLatin1(release.release);
        if (bWithCode)
            text += QStringLiteral(" (%1)").arg(QLatin1String(release.code));
        return text;
    }
    return QString();
}

// ---------------------------------------------------------------------------
// The view's coordinate system

bool CTqUtils::GetViewCoords(const OdGsView* pView, OdGeMatrix3d& viewToWorld)
{
    if (!pView)
        return false;
    // The view owns its coordinates (viewingMatrix maps the world into them).
    viewToWorld = pView->viewingMatrix().inverse();
    return true;
}

bool CTqUtils::IsPointInsideViewport(const OdGsView* pView, const OdGePoint3d& point,
                                     double scale)
{
    if (!pView || !(scale > 0.0))
        return false;
    OdGePoint3d device = point;
    device.transformBy(pView->worldToDeviceMatrix());
    const double halfWidth = pView->deviceWidth() * scale / 2.0;
    const double halfHeight = pView->deviceHeight() * scale / 2.0;
    const double centerX = pView->deviceWidth() / 2.0;
    const double centerY = pView->deviceHeight() / 2.0;
    return std::fabs(device.x - centerX) <= halfWidth
        && std::fabs(device.y - centerY) <= halfHeight;
}
