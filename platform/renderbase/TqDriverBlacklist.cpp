#include "TqDriverBlacklist.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <utility>

namespace {

struct Table
{
    QMutex mutex;
    std::vector<CTqDriverBlacklist::CTqEntry> entries;
};

Table& table()
{
    static Table t;
    return t;
}

QString glString(QOpenGLFunctions* pFunctions, GLenum name)
{
    const GLubyte* pText = pFunctions->glGetString(name);
    return pText ? QString::fromLatin1(reinterpret_cast<const char*>(pText)) : QString();
}

} // namespace

CTqDriverBlacklist::CTqDriverBlacklist() = default;

CTqDriverBlacklist::CTqDriverBlacklist(const QString& driverDescription)
    : m_description(driverDescription), m_bDescriptionKnown(true)
{
}

const CTqDriverBlacklist::CTqEntry* CTqDriverBlacklist::Match() const
{
    if (!m_bMatched) {
        m_bMatched = true;
        const std::vector<CTqEntry> entries = BlackList();
        if (!entries.empty()) {
            const QString description = DriverDescription();
            for (const CTqEntry& entry : entries) {
                if (!entry.description.isEmpty() && !description.isEmpty()
                    && description.contains(entry.description, Qt::CaseInsensitive)) {
                    m_match = entry;
                    m_bHasMatch = true;
                    break;
                }
            }
        }
    }
    return m_bHasMatch ? &m_match : nullptr;
}

bool CTqDriverBlacklist::IsDriverBlackListed() const
{
    return Match() != nullptr;
}

int CTqDriverBlacklist::DriverFlags() const
{
    const CTqEntry* pEntry = Match();
    return pEntry ? pEntry->flags : 0;
}

QString CTqDriverBlacklist::GetBlackListedDriverInfo() const
{
    const CTqEntry* pEntry = Match();
    if (!pEntry)
        return QString();
    return pEntry->info.isEmpty() ? DriverDescription() : pEntry->info;
}

bool CTqDriverBlacklist::IsBackBufferProblem() const
{
    const CTqEntry* pEntry = Match();
    return pEntry && pEntry->backBufferProblem;
}

bool CTqDriverBlacklist::IsIntelProblem() const
{
    const CTqEntry* pEntry = Match();
    return pEntry && pEntry->intelProblem;
}

bool CTqDriverBlacklist::IsIntelAtomProblem() const
{
    const CTqEntry* pEntry = Match();
    return pEntry && pEntry->intelAtomProblem;
}

QString CTqDriverBlacklist::DriverDescription() const
{
    if (!m_bDescriptionKnown) {
        m_description = QueryDriverDescription();
        m_bDescriptionKnown = true;
    }
    return m_description;
}

bool CTqDriverBlacklist::WriteGLInfoFile(bool bOverwrite) const
{
    QFile file(GLInfoFilePath());
    if (file.exists() && !bOverwrite)
        return true;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    const QByteArray line = DriverDescription().toUtf8() + '\n';
    return file.write(line) == line.size();
}

bool CTqDriverBlacklist::WaitForGLInfoFileReady(int /*milliseconds*/, bool /*bLast*/)
{
    return QFile::exists(GLInfoFilePath());
}

QString CTqDriverBlacklist::GLInfoFilePath()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("tq_glinfo.txt"));
}

std::vector<CTqDriverBlacklist::CTqEntry> CTqDriverBlacklist::BlackList()
{
    Table& t = table();
    QMutexLocker lock(&t.mutex);
    return t.entries;
}

void CTqDriverBlacklist::SetBlackList(const std::vector<CTqEntry>& entries)
{
    Table& t = table();
    QMutexLocker lock(&t.mutex);
    t.entries = entries;
}

namespace {

std::function<QString()>& descriptionSource()
{
    static std::function<QString()> s_source;
    return s_source;
}

} // namespace

void CTqDriverBlacklist::SetDriverDescriptionSource(std::function<QString()> source)
{
    descriptionSource() = std::move(source);
}

QString CTqDriverBlacklist::QueryDriverDescription()
{
    if (const std::function<QString()>& source = descriptionSource())
        return source();
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QString();
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
        return QString();
    QOpenGLFunctions* pFunctions = context.functions();
    const QString description = QStringLiteral("%1 | %2 | %3")
                                    .arg(glString(pFunctions, GL_VENDOR),
                                         glString(pFunctions, GL_RENDERER),
                                         glString(pFunctions, GL_VERSION));
    context.doneCurrent();
    return description;
}
