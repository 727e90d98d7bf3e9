#include "TqDropGeometryData.h"

#include <QMimeData>
#include <QRandomGenerator>
#include <QStringList>

#include <map>
#include <memory>

namespace {

struct Registry
{
    std::map<QString, std::unique_ptr<QMimeData>> data;
    quint64 nIssued = 0;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

} // namespace

QString CTqDropGeometryData::Register(const QMimeData* pMimeData)
{
    if (!pMimeData)
        return QString();
    auto pCopy = std::make_unique<QMimeData>();
    for (const QString& format : pMimeData->formats())
        pCopy->setData(format, pMimeData->data(format));
    Registry& r = registry();
    // The counter keeps tokens unique; the random part keeps them from
    // being guessed.
    const QString token = QStringLiteral("%1-%2")
                              .arg(++r.nIssued)
                              .arg(QRandomGenerator::system()->generate64(), 16, 16,
                                   QLatin1Char('0'));
    r.data[token] = std::move(pCopy);
    return token;
}

const QMimeData* CTqDropGeometryData::Find(const QString& token)
{
    const Registry& r = registry();
    const auto found = r.data.find(token);
    return found == r.data.end() ? nullptr : found->second.get();
}

bool CTqDropGeometryData::Release(const QString& token)
{
    return registry().data.erase(token) > 0;
}

int CTqDropGeometryData::Count()
{
    return static_cast<int>(registry().data.size());
}
