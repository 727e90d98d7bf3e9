#include "TqSHXUtils.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct BigFontRow
{
    const char* fileName;
    int codePage;
};

// The big fonts commonly shipped with drawings, by script.
const BigFontRow kBigFonts[] = {
    {"bigfont", 932},  {"extfont", 932},  {"extfont2", 932}, {"@extfont2", 932},
    {"chineset", 950}, {"gbcbig", 936},   {"hztxt", 936},    {"whgdtxt", 949},
    {"whgtxt", 949},   {"whtgtxt", 949},  {"whtmtxt", 949},
};

struct Table
{
    QMutex mutex;
    QHash<QString, int> codePages;
};

Table& table()
{
    static Table t;
    return t;
}

QString key(const QString& fileName)
{
    QString name = QFileInfo(fileName).fileName().toLower();
    if (name.endsWith(QLatin1String(".shx")))
        name.chop(4);
    return name;
}

} // namespace

int TqSHXUtils::LoadBigFontsCodepages()
{
    Table& t = table();
    QMutexLocker lock(&t.mutex);
    for (const BigFontRow& row : kBigFonts)
        t.codePages.insert(QString::fromLatin1(row.fileName), row.codePage);
    return t.codePages.size();
}

int TqSHXUtils::BigFontCodepage(const QString& fileName)
{
    Table& t = table();
    QMutexLocker lock(&t.mutex);
    return t.codePages.value(key(fileName), 0);
}
