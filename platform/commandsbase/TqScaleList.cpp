#include "TqScaleList.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbDictionaryIterator.h>
#include <kit/OdDbDictionaryVar.h>
#include <kit/OdRxObjectImpl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString kRootElement = QStringLiteral("ScaleList");
const QString kScaleElement = QStringLiteral("Scale");
const QString kVersion = QStringLiteral("1");

QString number(double value)
{
    return QString::number(value, 'g', 17);
}

const OdString kDrawingListName = OD_T("ACAD_SCALELIST");

// "<paper>:<drawing>", both positive; false for anything else.
bool parseUnits(const QString& text, double& paperUnits, double& drawingUnits)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return false;
    bool bPaperOk = false;
    bool bDrawingOk = false;
    paperUnits = parts[0].trimmed().toDouble(&bPaperOk);
    drawingUnits = parts[1].trimmed().toDouble(&bDrawingOk);
    return bPaperOk && bDrawingOk && paperUnits > 0 && drawingUnits > 0;
}

} // namespace

CTqScaleList::CTqScaleList() : m_scales(DefaultScales())
{
}

CTqScaleList::CTqScaleList(OdDbDatabase* pDb, unsigned /*sources*/) : m_pDb(pDb)
{
    if (!pDb)
        return;
    const OdDbDictionaryPtr pNamedObjects =
        pDb->getNamedObjectsDictionaryId().openObject(OdDb::kForRead);
    if (!pNamedObjects)
        return;
    const OdDbDictionaryPtr pList = pNamedObjects->getAt(kDrawingListName, OdDb::kForRead);
    if (!pList)
        return;
    QStringList skipped;
    for (OdDbDictionaryIteratorPtr pIt = pList->newIterator(); !pIt->done(); pIt->next()) {
        const OdDbObjectPtr pObject = pIt->getObject(OdDb::kForRead);
        const bool bIsVar = pObject && pObject->isKindOf(OdDbDictionaryVar::desc());
        CTqScale scale;
        scale.name = pIt->name().toQString();
        if (!bIsVar
            || !parseUnits(static_cast<OdDbDictionaryVar*>(pObject.get())->value().toQString(),
                           scale.paperUnits, scale.drawingUnits)) {
            skipped.append(scale.name);
            continue;
        }
        m_scales.push_back(scale);
    }
    if (!skipped.isEmpty())
        m_lastError = QStringLiteral("Entries that are no scale: %1.")
                          .arg(skipped.join(QStringLiteral(", ")));
}

bool CTqScaleList::SaveScaleList()
{
    m_lastError.clear();
    if (!m_pDb) {
        m_lastError = QStringLiteral("The scale list was read from no drawing.");
        return false;
    }
    const OdDbDictionaryPtr pNamedObjects =
        m_pDb->getNamedObjectsDictionaryId().openObject(OdDb::kForWrite);
    if (!pNamedObjects) {
        m_lastError = QStringLiteral("The drawing has no named-objects dictionary.");
        return false;
    }
    OdDbDictionaryPtr pList = pNamedObjects->getAt(kDrawingListName, OdDb::kForWrite);
    if (!pList) {
        pList = OdRxObjectImpl<OdDbDictionary>::createObject();
        pNamedObjects->setAt(kDrawingListName, pList.get());
    }
    std::vector<OdString> oldNames;
    for (OdDbDictionaryIteratorPtr pIt = pList->newIterator(); !pIt->done(); pIt->next())
        oldNames.push_back(pIt->name());
    for (const OdString& name : oldNames) {
        const OdDbObjectId id = pList->remove(name);
        if (OdDbObjectPtr pOld = id.openObject(OdDb::kForWrite))
            pOld->erase(true);
    }
    for (const CTqScale& scale : m_scales) {
        OdDbDictionaryVarPtr pEntry = OdRxObjectImpl<OdDbDictionaryVar>::createObject();
        pEntry->setValue(OdString(number(scale.paperUnits) + QLatin1Char(':')
                                  + number(scale.drawingUnits)));
        pList->setAt(OdString(scale.name), pEntry.get());
    }
    return true;
}

std::vector<CTqScaleList::CTqScale> CTqScaleList::DefaultScales()
{
    std::vector<CTqScale> scales = {
        {QStringLiteral("1:1"), 1, 1},       {QStringLiteral("1:2"), 1, 2},
        {QStringLiteral("1:4"), 1, 4},       {QStringLiteral("1:5"), 1, 5},
        {QStringLiteral("1:8"), 1, 8},       {QStringLiteral("1:10"), 1, 10},
        {QStringLiteral("1:16"), 1, 16},     {QStringLiteral("1:20"), 1, 20},
        {QStringLiteral("1:30"), 1, 30},     {QStringLiteral("1:40"), 1, 40},
        {QStringLiteral("1:50"), 1, 50},     {QStringLiteral("1:100"), 1, 100},
        {QStringLiteral("2:1"), 2, 1},       {QStringLiteral("4:1"), 4, 1},
        {QStringLiteral("8:1"), 8, 1},       {QStringLiteral("10:1"), 10, 1},
        {QStringLiteral("100:1"), 100, 1},
    };
    // Imperial: paper inches for drawing inches; a foot is 12 inches.
    const std::vector<CTqScale> imperial = {
        {QStringLiteral("1/128\" = 1'-0\""), 1.0 / 128, 12},
        {QStringLiteral("1/64\" = 1'-0\""), 1.0 / 64, 12},
        {QStringLiteral("1/32\" = 1'-0\""), 1.0 / 32, 12},
        {QStringLiteral("1/16\" = 1'-0\""), 1.0 / 16, 12},
        {QStringLiteral("3/32\" = 1'-0\""), 3.0 / 32, 12},
        {QStringLiteral("1/8\" = 1'-0\""), 1.0 / 8, 12},
        {QStringLiteral("3/16\" = 1'-0\""), 3.0 / 16, 12},
        {QStringLiteral("1/4\" = 1'-0\""), 1.0 / 4, 12},
        {QStringLiteral("3/8\" = 1'-0\""), 3.0 / 8, 12},
        {QStringLiteral("1/2\" = 1'-0\""), 1.0 / 2, 12},
        {QStringLiteral("3/4\" = 1'-0\""), 3.0 / 4, 12},
        {QStringLiteral("1\" = 1'-0\""), 1, 12},
        {QStringLiteral("3\" = 1'-0\""), 3, 12},
        {QStringLiteral("6\" = 1'-0\""), 6, 12},
        {QStringLiteral("1'-0\" = 1'-0\""), 12, 12},
    };
    scales.insert(scales.end(), imperial.begin(), imperial.end());
    return scales;
}

bool CTqScaleList::SaveScaleList(const QString& path)
{
    m_lastError.clear();
    const QFileInfo info(path);
    if (path.isEmpty() || !QDir().mkpath(info.absolutePath())) {
        m_lastError = QStringLiteral("Cannot make the folder of \"%1\".").arg(path);
        return false;
    }
    // Written whole or not at all: a half-written list would not read back.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_lastError = QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(kRootElement);
    writer.writeAttribute(QStringLiteral("version"), kVersion);
    for (const CTqScale& scale : m_scales) {
        writer.writeEmptyElement(kScaleElement);
        writer.writeAttribute(QStringLiteral("name"), scale.name);
        writer.writeAttribute(QStringLiteral("paperUnits"), number(scale.paperUnits));
        writer.writeAttribute(QStringLiteral("drawingUnits"), number(scale.drawingUnits));
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    if (writer.hasError() || !file.commit()) {
        m_lastError = QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool CTqScaleList::LoadScaleList(const QString& path)
{
    m_lastError.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    QXmlStreamReader reader(&file);
    if (!reader.readNextStartElement() || reader.name() != kRootElement) {
        m_lastError = QStringLiteral("\"%1\" is not a scale list.").arg(path);
        return false;
    }
    std::vector<CTqScale> scales;
    while (reader.readNextStartElement()) {
        if (reader.name() != kScaleElement) {
            reader.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        bool bPaperOk = false;
        bool bDrawingOk = false;
        CTqScale scale;
        scale.name = attributes.value(QStringLiteral("name")).toString();
        scale.paperUnits = attributes.value(QStringLiteral("paperUnits")).toDouble(&bPaperOk);
        scale.drawingUnits =
            attributes.value(QStringLiteral("drawingUnits")).toDouble(&bDrawingOk);
        if (scale.name.isEmpty() || !bPaperOk || !bDrawingOk || scale.paperUnits <= 0
            || scale.drawingUnits <= 0) {
            m_lastError = QStringLiteral("\"%1\" has a bad scale at line %2.")
                              .arg(path)
                              .arg(reader.lineNumber());
            return false;
        }
        scales.push_back(scale);
        reader.skipCurrentElement();
    }
    if (reader.hasError()) {
        m_lastError = QStringLiteral("\"%1\" is not a scale list: %2")
                          .arg(path, reader.errorString());
        return false;
    }
    m_scales = std::move(scales);
    return true;
}
