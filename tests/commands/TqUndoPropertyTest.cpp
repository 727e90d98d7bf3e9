// Undo and redo over long random runs of commands: undoing every step gives
// the drawing it started from, redoing every step the drawing it ended
// with, and so at every point between.

#include "support/TqUndoTestDrawing.h"
#include "support/TqBodyCommand.h"
#include "support/TqPrinters.h"

#include <kernel/TqDatabase.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHeaderVariables.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbResBufDxfFiler.h>
#include <kit/OdDxfCode.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdResBuf.h>
#include <kit/OdStaticRxObject.h>

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>

#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

const OdChar* const kGroup = L"UNDO_PROPERTY_TESTS";

// What a step works with: the drawing and the run's random numbers.
struct Step
{
    OdDbDatabase* pDb;
    std::mt19937& random;

    double real(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); }
    int integer(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }
    OdGePoint3d point() { return OdGePoint3d(real(-100.0, 100.0), real(-100.0, 100.0), 0.0); }
    OdGeVector3d direction() { return OdGeVector3d(real(-1.0, 1.0), real(-1.0, 1.0), 1.0).normal(); }
    // The program's drawing, for its typed setters.
    CTqDatabase* drawing() { return dynamic_cast<CTqDatabase*>(pDb); }

    OdDbBlockTableRecordPtr model()
    {
        return OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
    }
    // One of the drawing's entities, open for a change; null when it has
    // none.
    OdDbEntityPtr anyEntity()
    {
        std::vector<OdDbObjectId> ids;
        for (const OdDbObjectId& id : model()->entityIds()) {
            if (!id.isErased())
                ids.push_back(id);
        }
        if (ids.empty())
            return OdDbEntityPtr();
        const OdDbObjectId id = ids[static_cast<std::size_t>(integer(0, static_cast<int>(ids.size()) - 1))];
        return OdDbEntity::cast(id.openObject(OdDb::kForWrite).get());
    }
};

struct StepKind
{
    std::string name;
    std::function<void(Step&)> run;
};

// A new value for a variable of the kind its current value is: a number
// (for reals and integers) or one of texts.
struct ValueChoice
{
    double from = 0.0;
    double to = 0.0;
    std::vector<const OdChar*> texts;
};

ValueChoice Reals(double from, double to) { return ValueChoice{from, to, {}}; }
ValueChoice Integers(int from, int to) { return ValueChoice{double(from), double(to), {}}; }
ValueChoice Texts(std::vector<const OdChar*> texts) { return ValueChoice{0.0, 0.0, std::move(texts)}; }

// Sets a variable by its name, as SETVAR does: the drawing's per-drawing
// variables and the kit's header variables alike.
StepKind SetVariable(const OdChar* name, ValueChoice choice)
{
    return StepKind{"set " + QString::fromWCharArray(name).toStdString(), [name, choice](Step& step) {
        const OdResBufPtr pCurrent = step.pDb->getSysVar(name);
        const OdResBufPtr pValue = OdResBuf::newRb(pCurrent->restype());
        switch (OdDxfCode::_getType(pCurrent->restype())) {
        case OdDxfCode::Double:
        case OdDxfCode::Angle:
            pValue->setDouble(step.real(choice.from, choice.to));
            break;
        case OdDxfCode::Integer16:
            pValue->setInt16(static_cast<OdInt16>(step.integer(int(choice.from), int(choice.to))));
            break;
        case OdDxfCode::Integer32:
            pValue->setInt32(step.integer(int(choice.from), int(choice.to)));
            break;
        default:
            pValue->setString(choice.texts[static_cast<std::size_t>(
                step.integer(0, static_cast<int>(choice.texts.size()) - 1))]);
            break;
        }
        step.pDb->setSysVar(name, pValue.get());
    }};
}

// The kinds of step a run is made of, each one command. A kind is one line:
// {"name", [](Step& step) { step.drawing()->setCIRCLERAD(step.real(1, 2)); }}
// or SetVariable(name, values).
std::vector<StepKind> StepKinds()
{
    return {
        {"add a line",
         [](Step& step) {
             const OdDbLinePtr pLine = OdDbLine::createObject();
             pLine->setStartPoint(step.point());
             pLine->setEndPoint(step.point());
             step.model()->appendOdDbEntity(pLine.get());
         }},
        {"add a circle",
         [](Step& step) {
             const OdDbCirclePtr pCircle = OdDbCircle::createObject();
             pCircle->setCenter(step.point());
             pCircle->setRadius(step.real(0.5, 20.0));
             step.model()->appendOdDbEntity(pCircle.get());
         }},
        {"change an entity",
         [](Step& step) {
             const OdDbEntityPtr pEntity = step.anyEntity();
             if (auto* pLine = dynamic_cast<OdDbLine*>(pEntity.get()))
                 pLine->setEndPoint(step.point());
             else if (auto* pCircle = dynamic_cast<OdDbCircle*>(pEntity.get()))
                 pCircle->setRadius(step.real(0.5, 20.0));
         }},
        {"change an entity twice",
         [](Step& step) {
             const OdDbEntityPtr pEntity = step.anyEntity();
             if (auto* pLine = dynamic_cast<OdDbLine*>(pEntity.get())) {
                 pLine->setStartPoint(step.point());
                 pLine->setEndPoint(step.point());
             } else if (auto* pCircle = dynamic_cast<OdDbCircle*>(pEntity.get())) {
                 pCircle->setCenter(step.point());
                 pCircle->setRadius(step.real(0.5, 20.0));
             }
         }},
        {"erase an entity",
         [](Step& step) {
             const OdDbEntityPtr pEntity = step.anyEntity();
             if (!pEntity.isNull())
                 pEntity->erase();
         }},
        {"add and change a line",
         [](Step& step) {
             const OdDbLinePtr pLine = OdDbLine::createObject();
             step.model()->appendOdDbEntity(pLine.get());
             pLine->setEndPoint(step.point());
         }},
        SetVariable(L"CIRCLERAD", Reals(0.5, 20.0)),
        SetVariable(L"HPNAME", Texts({L"ANSI31", L"ANSI37", L"SOLID", L"NET"})),
        SetVariable(L"HPSCALE", Reals(0.5, 4.0)),
        SetVariable(L"OFFSETDIST", Reals(0.0, 50.0)),
        SetVariable(L"NUDGEOFFSET", Reals(0.1, 5.0)),
        SetVariable(L"LTSCALE", Reals(0.1, 10.0)),
        SetVariable(L"TEXTSIZE", Reals(0.1, 5.0)),
        SetVariable(L"DIMSCALE", Reals(0.5, 5.0)),
        SetVariable(L"USERR1", Reals(-1000.0, 1000.0)),
        SetVariable(L"USERI1", Integers(-100, 100)),
        SetVariable(L"USERS1", Texts({L"one", L"two", L"three"})),
        SetVariable(L"GRIDMODE", Integers(0, 1)),
        // The header values the drawing records itself before the kit stores them.
        {"set PUCSORG", [](Step& step) { step.drawing()->setPUCSORG(step.point()); }},
        {"set PUCSXDIR", [](Step& step) { step.drawing()->setPUCSXDIR(step.direction()); }},
        {"set UCSORG", [](Step& step) { step.drawing()->setUCSORG(step.point()); }},
        {"set UCSYDIR", [](Step& step) { step.drawing()->setUCSYDIR(step.direction()); }},
        {"set PSTYLEMODE", [](Step& step) { step.drawing()->setPSTYLEMODE(step.integer(0, 1) == 1); }},
        {"set DWGCODEPAGE",
         [](Step& step) {
             step.drawing()->setDWGCODEPAGE(step.integer(0, 1) ? CP_ANSI_1250 : CP_ANSI_1252);
         }},
        {"set USERS2", [](Step& step) { step.drawing()->setUSERS2(step.integer(0, 1) ? L"a" : L"b"); }},
        {"switch TILEMODE", [](Step& step) { step.drawing()->setTILEMODE(!step.pDb->getTILEMODE()); }},
    };
}

QString TextOf(const OdResBuf& value)
{
    switch (OdDxfCode::_getType(value.restype())) {
    case OdDxfCode::Bool:
    case OdDxfCode::Integer8:
    case OdDxfCode::Integer16:
    case OdDxfCode::Integer32:
        return QString::number(value.getInt32());
    case OdDxfCode::Integer64:
        return QString::number(value.getInt64());
    case OdDxfCode::Double:
    case OdDxfCode::Angle:
        return QString::number(value.getDouble(), 'g', 17);
    case OdDxfCode::Point: {
        const OdGePoint3d point = value.getPoint3d();
        return QString("%1,%2,%3").arg(point.x, 0, 'g', 17).arg(point.y, 0, 'g', 17).arg(point.z, 0, 'g', 17);
    }
    case OdDxfCode::Handle:
    case OdDxfCode::ObjectId:
    case OdDxfCode::SoftPointerId:
    case OdDxfCode::HardPointerId:
    case OdDxfCode::SoftOwnershipId:
    case OdDxfCode::HardOwnershipId:
        return QString::number(value.getHandle(), 16);
    case OdDxfCode::BinaryChunk:
        return QString::number(value.getBinaryChunk().size()) + " bytes";
    default:
        return value.getString().toQString();
    }
}

QString ChainText(const OdResBuf* pChain)
{
    QStringList groups;
    for (const OdResBuf* pNode = pChain; pNode; pNode = pNode->next())
        groups << QString::number(pNode->restype()) + "=" + TextOf(*pNode);
    return groups.join(' ');
}

// The per-drawing variables a user sets (the read-only ones are computed).
struct DrawingVariable
{
    const OdChar* name;
    bool readOnly;
};
#define TQ_SYSVAR_drawing(id, NAME, text, code, type, readOnly, ...) {L##text, readOnly},
const DrawingVariable kDrawingVariables[] = {
#include <TqSysVarTable.inc>
};

// The drawing as the comparison sees it: every entity left with its DXF
// groups, and the stored values of the kit's header and of the per-drawing
// variables, leaving out the computed and the time ones.
QStringList Snapshot(OdDbDatabase* pDb)
{
    QStringList lines;
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
    for (const OdDbObjectId& id : pModel->entityIds()) {
        if (id.isErased())
            continue;
        OdDbResBufDxfFiler filer(pDb);
        id.openObject()->dxfOut(&filer);
        lines << "entity " + ChainText(filer.result().get());
    }
    for (const OdDbHeader::Variable& variable : OdDbHeader::kVariables) {
        const QString name = QString::fromWCharArray(variable.name);
        if (name.startsWith("TD") || name == "USRTIMER")
            continue;
        lines << name + "=" + ChainText(pDb->headerValue(variable.name).get());
    }
    for (const DrawingVariable& variable : kDrawingVariables) {
        if (!variable.readOnly)
            lines << QString::fromWCharArray(variable.name) + "="
                         + ChainText(pDb->getSysVar(variable.name).get());
    }
    return lines;
}

// The lines of one snapshot missing from the other, each side marked.
QString Difference(const QStringList& expected, const QStringList& actual)
{
    QStringList lines;
    for (const QString& line : expected) {
        if (!actual.contains(line))
            lines << "- " + line;
    }
    for (const QString& line : actual) {
        if (!expected.contains(line))
            lines << "+ " + line;
    }
    return lines.join('\n');
}

class TqUndoPropertyTest : public TqUndoTestDrawing
{
protected:
    void SetUp() override
    {
        TqUndoTestDrawing::SetUp();
        m_step.Init(kGroup, L"_TSTEP", [this] {
            Step step{Db(), m_random};
            m_kinds[m_nextKind].run(step);
        });
        odedRegCmds()->addCommand(&m_step);
    }

    void TearDown() override
    {
        odedRegCmds()->removeGroup(kGroup);
        TqUndoTestDrawing::TearDown();
    }

    OdStaticRxObject<CTqBodyCommand> m_step;
    std::vector<StepKind> m_kinds = StepKinds();
    std::size_t m_nextKind = 0;
    std::mt19937 m_random;
};

unsigned RunSeed()
{
    const QByteArray fixed = qgetenv("TQ_UNDO_PROPERTY_SEED");
    if (!fixed.isEmpty())
        return fixed.toUInt();
    return std::random_device()();
}

} // namespace

TEST_F(TqUndoPropertyTest, UndoingEveryStepAndRedoingItMeetsTheDrawingAtEachPoint)
{
    constexpr int kSteps = 300;
    const unsigned seed = RunSeed();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (TQ_UNDO_PROPERTY_SEED repeats it)");
    m_random.seed(seed);

    // The drawing after step n, for a few n.
    std::map<int, QStringList> seen;
    const auto isCheckpoint = [](int n) { return n % (kSteps / 6) == 0 || n == kSteps; };
    seen[0] = Snapshot(Db());
    std::vector<std::string> run;
    for (int n = 1; n <= kSteps; ++n) {
        m_nextKind = static_cast<std::size_t>(
            std::uniform_int_distribution<int>(0, static_cast<int>(m_kinds.size()) - 1)(m_random));
        run.push_back(m_kinds[m_nextKind].name);
        Type(L"TSTEP\n");
        ASSERT_EQ(m_pDocument->GetCommandStackDepth(), 0u) << "step " << n << ": " << run.back();
        if (isCheckpoint(n))
            seen[n] = Snapshot(Db());
    }
    TakeOutput();
    // A run that changed nothing would prove nothing.
    ASSERT_GT(seen[kSteps].filter(QRegularExpression("^entity ")).size(), 0);
    ASSERT_NE(seen[kSteps], seen[0]);

    for (int n = kSteps - 1; n >= 0; --n) {
        Type(L"_U\n");
        if (isCheckpoint(n)) {
            const QString difference = Difference(seen[n], Snapshot(Db()));
            ASSERT_TRUE(difference.isEmpty())
                << "undone back to step " << n << " (next: " << run[std::size_t(n)] << "):\n"
                << difference.toStdString();
        }
    }
    EXPECT_FALSE(Db()->hasUndo()) << "each command was one step";
    // Taking a linetype scale back rebuilds the model, and says so.
    QStringList undoLines = TakeOutput();
    undoLines.removeAll("Rebuilding model.");
    EXPECT_EQ(undoLines.size(), kSteps);
    undoLines.removeAll("\nUndo TSTEP");
    EXPECT_EQ(undoLines, QStringList());

    for (int n = 1; n <= kSteps; ++n) {
        Type(L"_REDO\n");
        if (isCheckpoint(n)) {
            const QString difference = Difference(seen[n], Snapshot(Db()));
            ASSERT_TRUE(difference.isEmpty())
                << "redone up to step " << n << " (" << run[std::size_t(n - 1)] << "):\n"
                << difference.toStdString();
        }
    }
    EXPECT_FALSE(Db()->hasRedo());
    // Taking a linetype scale back rebuilds the model, and says so.
    QStringList redoLines = TakeOutput();
    redoLines.removeAll("Rebuilding model.");
    EXPECT_EQ(redoLines.size(), kSteps);
    redoLines.removeAll("\nRedo TSTEP");
    EXPECT_EQ(redoLines, QStringList());

    // What the redo recorded is the undo of the next round.
    constexpr int kHalf = kSteps / 2;
    ASSERT_TRUE(isCheckpoint(kHalf));
    Type((L"_UNDO\n" + std::to_wstring(kSteps - kHalf) + L"\n").c_str());
    EXPECT_TRUE(Difference(seen[kHalf], Snapshot(Db())).isEmpty())
        << "undone again to step " << kHalf << ":\n"
        << Difference(seen[kHalf], Snapshot(Db())).toStdString();
    Type((L"_UNDO\n" + std::to_wstring(kHalf) + L"\n").c_str());
    EXPECT_TRUE(Difference(seen[0], Snapshot(Db())).isEmpty())
        << "undone again to the start:\n" << Difference(seen[0], Snapshot(Db())).toStdString();
    EXPECT_FALSE(Db()->hasUndo());
}
