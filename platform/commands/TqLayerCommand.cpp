#include "TqLayerCommand.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbUserIO.h>
#include <kit/OdEdEmptyInput.h>
#include <kit/OdEdKeyword.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqLayerCommand", text);
}

// The options in the order of the keyword list below.
enum Option { kList, kMake, kSet, kNew, kOn, kOff, kFreeze, kThaw };
constexpr const OdChar* kOptionKeywords = L"? Make Set New ON OFF Freeze Thaw";

// Characters a layer name cannot hold: they separate names in lists and
// stand for others in patterns.
const QString kForbiddenInNames = QStringLiteral("<>/\\\":;?*|,=`");

bool isValidLayerName(const QString& name)
{
    return !name.isEmpty() && name.trimmed() == name
           && std::none_of(name.begin(), name.end(),
                           [](QChar c) { return kForbiddenInNames.contains(c); });
}

OdDbSymbolTablePtr layerTable(OdDbDatabase* pDb)
{
    return OdDbSymbolTable::cast(pDb->getLayerTableId().safeOpenObject().get());
}

// The drawing's layers (not erased), in the table's order.
std::vector<OdDbLayerTableRecordPtr> allLayers(OdDbDatabase* pDb)
{
    std::vector<OdDbLayerTableRecordPtr> layers;
    for (OdDbSymbolTableIteratorPtr pIt = layerTable(pDb)->newIterator(); !pIt->done();
         pIt->step()) {
        const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::cast(pIt->getRecord().get());
        if (!pLayer.isNull())
            layers.push_back(pLayer);
    }
    return layers;
}

OdDbLayerTableRecordPtr findLayer(OdDbDatabase* pDb, const QString& name)
{
    return OdDbLayerTableRecord::cast(layerTable(pDb)->getAt(OdString(name), OdDb::kForRead).get());
}

// A new layer of the name: colour 7, continuous lines.
OdDbLayerTableRecordPtr addLayer(OdDbDatabase* pDb, const QString& name)
{
    const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
    pLayer->setName(OdString(name));
    pLayer->setLinetypeObjectId(pDb->getLinetypeContinuousId());
    OdDbSymbolTable::cast(pDb->getLayerTableId().safeOpenObject(OdDb::kForWrite).get())
        ->add(pLayer.get());
    return pLayer;
}

// The pattern, without a leading "~", as a regular expression over the
// whole name.
QString expressionOf(const QString& pattern)
{
    QString expression;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('*')) {
            expression += QLatin1String(".*");
        } else if (c == QLatin1Char('?')) {
            expression += QLatin1Char('.');
        } else if (c == QLatin1Char('#')) {
            expression += QLatin1String("[0-9]");
        } else if (c == QLatin1Char('@')) {
            expression += QLatin1String("\\p{L}");
        } else if (c == QLatin1Char('.')) {
            expression += QLatin1String("[^\\p{L}\\p{N}]");
        } else if (c == QLatin1Char('`') && i + 1 < pattern.size()) {
            expression += QRegularExpression::escape(pattern.mid(++i, 1));
        } else if (c == QLatin1Char('[') && pattern.indexOf(QLatin1Char(']'), i + 2) > 0) {
            const int close = pattern.indexOf(QLatin1Char(']'), i + 2);
            QString members = pattern.mid(i + 1, close - i - 1);
            const bool bNone = members.startsWith(QLatin1Char('~')) && members.size() > 1;
            if (bNone)
                members.remove(0, 1);
            QString escaped;
            for (const QChar member : members)
                escaped += member == QLatin1Char('-') ? QString(member)
                                                      : QRegularExpression::escape(member);
            expression += (bNone ? QLatin1String("[^") : QLatin1String("[")) + escaped
                          + QLatin1Char(']');
            i = close;
        } else {
            expression += QRegularExpression::escape(QString(c));
        }
    }
    return QRegularExpression::anchoredPattern(expression);
}

QString stateOf(const OdDbLayerTableRecord* pLayer)
{
    return QStringLiteral("%1 %2 %3")
        .arg(pLayer->isOff() ? tr("Off") : tr("On"),
             pLayer->isFrozen() ? tr("Frozen") : tr("Thawed"),
             pLayer->isLocked() ? tr("Locked") : tr("Unlocked"));
}

} // namespace

CTqLayerCommand::CTqLayerCommand() : CTqDrawingCommand(L"-LAYER") {}

bool CTqLayerCommand::MatchesPattern(const QString& pattern, const QString& name)
{
    const bool bNot = pattern.size() > 1 && pattern.startsWith(QLatin1Char('~'));
    const QRegularExpression expression(expressionOf(bNot ? pattern.mid(1) : pattern),
                                        QRegularExpression::CaseInsensitiveOption
                                            | QRegularExpression::UseUnicodePropertiesOption);
    return expression.match(name).hasMatch() != bNot;
}

void CTqLayerCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const OdString prompt(tr("Enter an option [?/Make/Set/New/ON/OFF/Freeze/Thaw]:"));
    for (;;) {
        int option = -1;
        try {
            pIO->getKeyword(prompt, kOptionKeywords, -1, OdEd::kInpThrowEmpty);
        } catch (const OdEdKeyword& keyword) {
            option = keyword.keywordIndex();
        } catch (const OdEdEmptyInput&) {
            return;
        }
        switch (option) {
        case kList: ListLayers(pIO, pDb); break;
        case kMake: MakeLayer(pIO, pDb); break;
        case kSet: SetLayer(pIO, pDb); break;
        case kNew: NewLayers(pIO, pDb); break;
        case kOn: ChangeLayers(pIO, pDb, Change::On); break;
        case kOff: ChangeLayers(pIO, pDb, Change::Off); break;
        case kFreeze: ChangeLayers(pIO, pDb, Change::Freeze); break;
        case kThaw: ChangeLayers(pIO, pDb, Change::Thaw); break;
        default: return;
        }
    }
}

void CTqLayerCommand::ListLayers(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    QString pattern = AskName(pIO, tr("Enter layer name(s) to list <*>:"));
    if (pattern.isEmpty())
        pattern = QStringLiteral("*");
    const QStringList patterns = SplitNames(pattern);
    std::vector<OdDbLayerTableRecordPtr> listed;
    for (const OdDbLayerTableRecordPtr& pLayer : allLayers(pDb)) {
        const QString name = pLayer->getName().toQString();
        if (std::any_of(patterns.begin(), patterns.end(),
                        [&name](const QString& each) { return MatchesPattern(each, name); }))
            listed.push_back(pLayer);
    }
    if (listed.empty()) {
        PutLine(pIO, OdString(tr("No matching layer names found.")));
        return;
    }
    std::sort(listed.begin(), listed.end(),
              [](const OdDbLayerTableRecordPtr& a, const OdDbLayerTableRecordPtr& b) {
                  return a->getName().toQString().compare(b->getName().toQString(),
                                                          Qt::CaseInsensitive)
                         < 0;
              });
    // Columns as wide as their widest entry, two blanks apart.
    int width = tr("Layer name").size();
    int stateWidth = tr("State").size();
    for (const OdDbLayerTableRecordPtr& pLayer : listed) {
        width = std::max(width, pLayer->getName().getLength());
        stateWidth = std::max(stateWidth, stateOf(pLayer.get()).size());
    }
    width += 2;
    stateWidth += 2;
    PutLine(pIO, OdString(tr("Layer name").leftJustified(width) + tr("State").leftJustified(stateWidth)
                          + tr("Color").leftJustified(7) + tr("Linetype")));
    for (const OdDbLayerTableRecordPtr& pLayer : listed) {
        PutLine(pIO, OdString(pLayer->getName().toQString().leftJustified(width)
                              + stateOf(pLayer.get()).leftJustified(stateWidth)
                              + QString::number(pLayer->colorIndex()).leftJustified(7)
                              + OdDbSymbolTableRecord::nameOf(pLayer->linetypeObjectId())
                                    .toQString()));
    }
    PutLine(pIO, OdString(tr("Current layer: \"%1\"")
                              .arg(OdDbSymbolTableRecord::nameOf(pDb->getCLAYER()).toQString())));
}

void CTqLayerCommand::MakeLayer(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const QString name = AskName(pIO, tr("Enter name for new layer (becomes the current layer):"));
    if (name.isEmpty())
        return;
    OdDbLayerTableRecordPtr pLayer = findLayer(pDb, name);
    if (pLayer.isNull()) {
        if (!isValidLayerName(name)) {
            PutLine(pIO, OdString(tr("Invalid layer name: \"%1\".").arg(name)));
            return;
        }
        pLayer = addLayer(pDb, name);
    }
    MakeCurrent(pIO, pDb, pLayer.get());
}

void CTqLayerCommand::SetLayer(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const QString name = AskName(pIO, tr("Enter layer name to make current:"));
    if (name.isEmpty())
        return;
    const OdDbLayerTableRecordPtr pLayer = findLayer(pDb, name);
    if (pLayer.isNull()) {
        PutLine(pIO, OdString(tr("Cannot find layer \"%1\".").arg(name)));
        return;
    }
    MakeCurrent(pIO, pDb, pLayer.get());
}

void CTqLayerCommand::NewLayers(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const QStringList names = SplitNames(AskName(pIO, tr("Enter name list for new layer(s):")));
    for (const QString& name : names) {
        if (!findLayer(pDb, name).isNull())
            continue;
        if (!isValidLayerName(name)) {
            PutLine(pIO, OdString(tr("Invalid layer name: \"%1\".").arg(name)));
            continue;
        }
        addLayer(pDb, name);
    }
}

void CTqLayerCommand::ChangeLayers(OdDbUserIO* pIO, OdDbDatabase* pDb, Change change)
{
    QString prompt;
    switch (change) {
    case Change::On: prompt = tr("Enter name list of layer(s) to turn On:"); break;
    case Change::Off: prompt = tr("Enter name list of layer(s) to turn Off:"); break;
    case Change::Freeze: prompt = tr("Enter name list of layer(s) to freeze:"); break;
    case Change::Thaw: prompt = tr("Enter name list of layer(s) to thaw:"); break;
    }
    const QStringList patterns = SplitNames(AskName(pIO, prompt));
    if (patterns.isEmpty())
        return;
    const OdDbObjectId currentId = pDb->getCLAYER();
    bool bMatched = false;
    for (const OdDbLayerTableRecordPtr& pLayer : allLayers(pDb)) {
        const QString name = pLayer->getName().toQString();
        if (std::none_of(patterns.begin(), patterns.end(),
                         [&name](const QString& each) { return MatchesPattern(each, name); }))
            continue;
        bMatched = true;
        const bool bCurrent = pLayer->objectId() == currentId;
        switch (change) {
        case Change::On:
            if (pLayer->isOff())
                pLayer->setIsOff(false);
            break;
        case Change::Off:
            if (!pLayer->isOff()) {
                pLayer->setIsOff(true);
                if (bCurrent)
                    PutLine(pIO, OdString(tr("The current layer is turned off.")));
            }
            break;
        case Change::Freeze:
            if (bCurrent)
                PutLine(pIO, OdString(tr("Cannot freeze the current layer.")));
            else if (!pLayer->isFrozen())
                pLayer->setIsFrozen(true);
            break;
        case Change::Thaw:
            if (pLayer->isFrozen())
                pLayer->setIsFrozen(false);
            break;
        }
    }
    if (!bMatched)
        PutLine(pIO, OdString(tr("No matching layer names found.")));
}

void CTqLayerCommand::MakeCurrent(OdDbUserIO* pIO, OdDbDatabase* pDb,
                                  OdDbLayerTableRecord* pLayer)
{
    if (pLayer->isFrozen()) {
        PutLine(pIO, OdString(tr("Cannot make the frozen layer \"%1\" current.")
                                  .arg(pLayer->getName().toQString())));
        return;
    }
    if (pDb->getCLAYER() != pLayer->objectId())
        pDb->setCLAYER(pLayer->objectId());
}

QString CTqLayerCommand::AskName(OdDbUserIO* pIO, const QString& prompt)
{
    return pIO->getString(OdString(prompt)).toQString().trimmed();
}

QStringList CTqLayerCommand::SplitNames(const QString& list)
{
    QStringList names;
    for (const QString& name : list.split(QLatin1Char(',')))
        if (!name.trimmed().isEmpty())
            names << name.trimmed();
    return names;
}
