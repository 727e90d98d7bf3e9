#include "TqCopyCommand.h"

#include "TqEditSelection.h"
#include "TqMoveCommand.h"

#include <kit/OdDbUserIO.h>
#include <kit/OdEdEmptyInput.h>
#include <kit/OdEdKeyword.h>
#include <kit/OdError.h>
#include <kit/OdGeMatrix3d.h>

#include <QCoreApplication>

#include <algorithm>
#include <map>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqCopyCommand", text);
}

// The keywords of the base-point prompt, Displacement first as
// CTqMoveCommand::AskBaseOrDisplacement expects.
constexpr const OdChar* kBaseKeywords = L"Displacement mOde";
constexpr int kModeKeyword = 1;
// The keywords after the first copy.
constexpr const OdChar* kMoreKeywords = L"Exit Undo";
constexpr int kUndoKeyword = 1;

} // namespace

CTqCopyCommand::CTqCopyCommand() : CTqDrawingCommand(L"COPY", kUsePickset) {}

void CTqCopyCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const std::vector<OdDbObjectId> ids =
        CTqEditSelection::Ask(pIO, CTqEditSelection::Use::Change);
    if (ids.empty())
        return;
    std::vector<Source> sources;
    sources.reserve(ids.size());
    std::map<OdDbObjectId, OdDbBlockTableRecordPtr> owners;
    for (const OdDbObjectId& id : ids) {
        Source source;
        source.pEntity = OdDbEntity::cast(id.safeOpenObject().get());
        OdDbBlockTableRecordPtr& pOwner = owners[source.pEntity->ownerId()];
        if (pOwner.isNull())
            pOwner = OdDbBlockTableRecord::cast(
                source.pEntity->ownerId().safeOpenObject(OdDb::kForWrite).get());
        source.pOwner = pOwner;
        sources.push_back(std::move(source));
    }

    PutLine(pIO, OdString(IsMultiple(pDb) ? tr("Current settings: Copy mode = Multiple")
                                          : tr("Current settings: Copy mode = Single")));
    Copies copies;
    // Every point copies the same kinds: the sources left out of one copy
    // are those of every other.
    int nUncopied = 0;
    OdGePoint3d base;
    const OdString basePrompt(tr("Specify base point or [Displacement/mOde]:"));
    for (;;) {
        try {
            if (const std::optional<OdGeVector3d> displacement =
                    CTqMoveCommand::AskBaseOrDisplacement(pIO, basePrompt, kBaseKeywords, base)) {
                ReportUncopied(pIO, CopyOnce(sources, *displacement, copies));
                return;
            }
            break;
        } catch (const OdEdKeyword& keyword) {
            if (keyword.keywordIndex() != kModeKeyword)
                throw;
            AskMode(pIO, pDb);
        }
    }

    const int rubberBand = OdEd::kInpThrowEmpty | OdEd::kGptRubberBand;
    try {
        const OdGePoint3d second = pIO->getPoint(
            OdString(tr("Specify second point or <use first point as displacement>:")),
            rubberBand);
        nUncopied = CopyOnce(sources, second - base, copies);
    } catch (const OdEdEmptyInput&) {
        ReportUncopied(pIO, CopyOnce(sources, base.asVector(), copies));
        return;
    }
    if (IsMultiple(pDb)) {
        const OdString prompt(tr("Specify second point or [Exit/Undo] <Exit>:"));
        for (;;) {
            // The rubber band and relative points start at the base point.
            pIO->setLASTPOINT(base);
            try {
                const OdGePoint3d second = pIO->getPoint(prompt, rubberBand, nullptr, kMoreKeywords);
                nUncopied = std::max(nUncopied, CopyOnce(sources, second - base, copies));
            } catch (const OdEdEmptyInput&) {
                break;
            } catch (const OdEdKeyword& keyword) {
                if (keyword.keywordIndex() != kUndoKeyword)
                    break;
                if (!UndoLast(copies))
                    PutLine(pIO, OdString(tr("Nothing to undo.")));
            }
        }
    }
    ReportUncopied(pIO, nUncopied);
}

int CTqCopyCommand::CopyOnce(const std::vector<Source>& sources, const OdGeVector3d& offset,
                             Copies& copies)
{
    const OdGeMatrix3d xform = OdGeMatrix3d::translation(offset);
    copies.starts.push_back(copies.ids.size());
    int nUncopied = 0;
    for (const Source& source : sources) {
        OdDbEntityPtr pCopy;
        try {
            pCopy = OdDbEntity::cast(source.pEntity->clone().get());
        } catch (const OdError&) {
            // A kind the kit cannot copy.
        }
        if (pCopy.isNull() || pCopy->transformBy(xform) != eOk) {
            ++nUncopied;
            continue;
        }
        copies.ids.push_back(source.pOwner->appendOdDbEntity(pCopy.get()));
    }
    return nUncopied;
}

bool CTqCopyCommand::UndoLast(Copies& copies)
{
    if (copies.starts.empty())
        return false;
    const std::size_t start = copies.starts.back();
    copies.starts.pop_back();
    for (std::size_t index = start; index < copies.ids.size(); ++index)
        copies.ids[index].safeOpenObject(OdDb::kForWrite)->erase();
    copies.ids.resize(start);
    return true;
}

void CTqCopyCommand::AskMode(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const bool bMultiple = IsMultiple(pDb);
    try {
        pIO->getKeyword(OdString(bMultiple
                                     ? tr("Enter a copy mode option [Single/Multiple] <Multiple>:")
                                     : tr("Enter a copy mode option [Single/Multiple] <Single>:")),
                        L"Single Multiple", bMultiple ? 1 : 0);
    } catch (const OdEdKeyword& keyword) {
        SetIntVariable(pDb, L"COPYMODE", keyword.keywordIndex() == 0 ? 1 : 0);
    }
}

bool CTqCopyCommand::IsMultiple(OdDbDatabase* pDb)
{
    const OdResBufPtr pMode = Variable(pDb, L"COPYMODE");
    return pMode.isNull() || pMode->getInt16() == 0;
}

void CTqCopyCommand::ReportUncopied(OdDbUserIO* pIO, int count)
{
    if (count == 1)
        PutLine(pIO, OdString(tr("1 object cannot be copied and was left out.")));
    else if (count > 1)
        PutLine(pIO, OdString(tr("%1 objects cannot be copied and were left out.").arg(count)));
}
