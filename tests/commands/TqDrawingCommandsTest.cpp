#include "support/TqTestInputAnswers.h"
#include "support/TqUndoTestDrawing.h"

#include <commands/TqSendCommand.h>

#include <kit/OdDbArc.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbSymbolTableRecord.h>
#include <kit/OdDbText.h>
#include <kit/OdRxObjectImpl.h>

#include <QStringList>

#include <cmath>

namespace {

QString number(double value)
{
    // Rounded so that a result computed through angles reads plainly.
    const double rounded = std::round(value * 1e9) / 1e9;
    return QString::number(rounded == 0.0 ? 0.0 : rounded, 'g', 10);
}

QString point(const OdGePoint3d& p)
{
    return number(p.x) + ',' + number(p.y);
}

QString degrees(double radians)
{
    return number(radians * 180.0 / M_PI);
}

// An entity as the rows below write it.
QString describe(const OdDbObjectId& id)
{
    const OdDbObjectPtr pObject = id.openObject();
    if (const OdDbLinePtr pLine = OdDbLine::cast(pObject.get()); !pLine.isNull())
        return "LINE " + point(pLine->startPoint()) + ' ' + point(pLine->endPoint());
    if (const OdDbArcPtr pArc = OdDbArc::cast(pObject.get()); !pArc.isNull())
        return "ARC " + point(pArc->center()) + " r" + number(pArc->radius()) + ' '
               + degrees(pArc->startAngle()) + '-' + degrees(pArc->endAngle());
    if (const OdDbCirclePtr pCircle = OdDbCircle::cast(pObject.get()); !pCircle.isNull())
        return "CIRCLE " + point(pCircle->center()) + " r" + number(pCircle->radius());
    if (const OdDbPolylinePtr pPolyline = OdDbPolyline::cast(pObject.get()); !pPolyline.isNull()) {
        QString text = "PLINE";
        for (unsigned int i = 0; i < pPolyline->numVerts(); ++i) {
            OdGePoint3d vertex;
            pPolyline->getPointAt(i, vertex);
            text += ' ' + point(vertex);
        }
        if (pPolyline->isClosed())
            text += " closed";
        if (pPolyline->getConstantWidth() != 0.0)
            text += " w" + number(pPolyline->getConstantWidth());
        return text;
    }
    if (const OdDbTextPtr pText = OdDbText::cast(pObject.get()); !pText.isNull())
        return "TEXT " + point(pText->position()) + " h" + number(pText->height()) + " a"
               + degrees(pText->rotation()) + " \"" + pText->textString().toQString() + '"';
    return "other";
}

// The drawing and drawing commands as a user meets them: typed input
// through the command line, one undo step per command.
class TqDrawingCommandsTest : public TqUndoTestDrawing
{
protected:
    // The entities of model space that are not erased, in drawing order.
    QStringList Entities() const
    {
        QStringList entities;
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(Db()->getModelSpaceId().openObject().get());
        for (const OdDbObjectId& id : pModel->entityIds()) {
            if (!id.isErased())
                entities << describe(id);
        }
        return entities;
    }

    // Runs the typed text and gives the entities it added.
    QStringList Draw(const wchar_t* typed)
    {
        const int before = Entities().size();
        Type(typed);
        return Entities().mid(before);
    }

    double Real(const OdChar* name) const { return Db()->getSysVar(name)->getDouble(); }

    // The next wait for input is answered with Esc.
    static void CancelAtTheNextWait()
    {
        CTqTestInputAnswers::Answer("Esc", [](CTqDocument* pDocument) {
            TqSendCommand(true, pDocument, nullptr, -5002, 5000);
        });
    }
};

} // namespace

TEST_F(TqDrawingCommandsTest, EachCommandDrawsWhatItsAnswersDescribe)
{
    struct Row
    {
        const wchar_t* typed;
        QStringList entities;
    };
    const Row rows[] = {
        {L"LINE\n0,0\n100,0\n@0,50\nC\n",
         {"LINE 0,0 100,0", "LINE 100,0 100,50", "LINE 100,50 0,0"}},
        {L"_LINE\n0,0\n@10<90\n\n", {"LINE 0,0 0,10"}},
        // Undo takes the last line back and goes on from where it started.
        {L"LINE\n0,0\n10,0\n20,0\nU\n@0,5\n\n", {"LINE 0,0 10,0", "LINE 10,0 10,5"}},
        {L"LINE\n0,0\nU\n5,5\n\n", {"LINE 0,0 5,5"}},
        {L"LINE\n\n", {}},
        {L"CIRCLE\n5,5\n3\n", {"CIRCLE 5,5 r3"}},
        {L"CIRCLE\n5,5\n8,9\n", {"CIRCLE 5,5 r5"}},
        {L"CIRCLE\n0,0\nD\n10\n", {"CIRCLE 0,0 r5"}},
        {L"CIRCLE\n2P\n0,0\n10,0\n", {"CIRCLE 5,0 r5"}},
        {L"CIRCLE\n3P\n0,0\n10,0\n5,5\n", {"CIRCLE 5,0 r5"}},
        {L"ARC\n0,0\n50,50\n100,0\n", {"ARC 50,0 r50 0-180"}},
        {L"ARC\n100,0\n50,50\n0,0\n", {"ARC 50,0 r50 0-180"}},
        {L"ARC\n0,0\n50,-50\n100,0\n", {"ARC 50,0 r50 180-0"}},
        {L"PLINE\n0,0\n10,0\n@0,10\nC\n", {"PLINE 0,0 10,0 10,10 closed"}},
        {L"PLINE\n0,0\n10,0\n20,0\nU\n\n", {"PLINE 0,0 10,0"}},
        {L"PLINE\n0,0\n10,0\nU\n\n", {}},
        {L"-TEXT\n1,2\n5\n90\nHello world\n", {"TEXT 1,2 h5 a90 \"Hello world\""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.typed).toStdString());
        EXPECT_EQ(Draw(row.typed), row.entities);
        EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u) << "the command has ended";
    }
}

// Defaults come from the drawing's variables, and the commands keep them.
TEST_F(TqDrawingCommandsTest, DefaultsComeFromTheDrawingsVariables)
{
    Type(L"CIRCLE\n0,0\n4\n");
    EXPECT_EQ(Real(L"CIRCLERAD"), 4.0);
    EXPECT_EQ(Draw(L"CIRCLE\n1,1\n\n"), QStringList{"CIRCLE 1,1 r4"}) << "Enter takes CIRCLERAD";

    Type(L"-TEXT\n0,0\n7\n0\nA\n");
    EXPECT_EQ(Real(L"TEXTSIZE"), 7.0);
    EXPECT_EQ(Draw(L"-TEXT\n0,0\n\n\nB\n"), QStringList{"TEXT 0,0 h7 a0 \"B\""});

    Type(L"SETVAR\nPLINEWID\n0.5\n");
    EXPECT_EQ(Draw(L"PLINE\n0,0\n1,0\n\n"), QStringList{"PLINE 0,0 1,0 w0.5"});
}

// A value no circle can have is refused and asked for again; so are three
// points on one line.
TEST_F(TqDrawingCommandsTest, ImpossibleCirclesAreAskedForAgain)
{
    EXPECT_EQ(Draw(L"CIRCLE\n0,0\n0\n-2\n\n3\n"), QStringList{"CIRCLE 0,0 r3"})
        << "zero, a negative radius and Enter without a default are refused";
    TakeOutput();
    EXPECT_EQ(Draw(L"CIRCLE\n3P\n0,0\n1,1\n2,2\n1,0\n"), QStringList{"CIRCLE 0.5,0.5 r0.707106781"});
    EXPECT_TRUE(TakeOutput().join('|').contains("lie on one line"));
}

// The entities take the current layer; the command is one undo step named
// after it, whatever it drew; a cancel keeps what was drawn before it.
TEST_F(TqDrawingCommandsTest, EntitiesTakeTheCurrentLayerAndEachCommandIsOneUndoStep)
{
    const OdDbSymbolTablePtr pLayers =
        OdDbSymbolTable::cast(Db()->getLayerTableId().openObject(OdDb::kForWrite).get());
    const OdDbLayerTableRecordPtr pWalls = OdRxObjectImpl<OdDbLayerTableRecord>::createObject();
    pWalls->setName(L"Walls");
    const OdDbObjectId wallsId = pLayers->add(pWalls.get());
    Db()->setCLAYER(wallsId);

    Type(L"LINE\n0,0\n1,0\n2,0\n3,0\n\n");
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(Db()->getModelSpaceId().openObject().get());
    for (const OdDbObjectId& id : pModel->entityIds())
        EXPECT_EQ(OdDbEntity::cast(id.openObject().get())->layerId(), wallsId);
    TakeOutput();
    Type(L"U\n");
    EXPECT_EQ(Entities(), QStringList());
    EXPECT_TRUE(TakeOutput().join('|').contains("Undo LINE"));

    CancelAtTheNextWait();
    Type(L"LINE\n0,0\n1,0\n2,0\n");
    EXPECT_EQ(Entities(), (QStringList{"LINE 0,0 1,0", "LINE 1,0 2,0"}));
    EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
}

// LISP draws with the same commands: points as lists, keywords as text;
// each (command ...) at the prompt is one undo step, and a command a
// program defines draws in a loop.
TEST_F(TqDrawingCommandsTest, LISPDrawsWithTheSameCommands)
{
    if (!m_pLISPModule)
        GTEST_SKIP() << "the LISP engine module is not in this build";
    Type(L"(command \"_LINE\" '(0 0) '(100 0) '(100 50) \"_C\")\n");
    Type(L"(command \"_CIRCLE\" '(0 0) 25)\n");
    EXPECT_EQ(Entities(), (QStringList{"LINE 0,0 100,0", "LINE 100,0 100,50", "LINE 100,50 0,0",
                                       "CIRCLE 0,0 r25"}));
    TakeOutput();
    Type(L"U\n");
    EXPECT_EQ(Entities().size(), 3);
    Type(L"U\n");
    EXPECT_EQ(Entities(), QStringList());
    const QString undone = TakeOutput().join('|');
    EXPECT_TRUE(undone.contains("Undo CIRCLE")) << undone.toStdString();
    EXPECT_TRUE(undone.contains("Undo LINE")) << undone.toStdString();

    Type(L"(defun c:rings (/ i) (setq i 0)"
         L" (repeat 4 (command \"_CIRCLE\" (list (* i 10) 0) 2)"
         L" (command \"_LINE\" (list (* i 10) 0) (list (* i 10) 10) \"\") (setq i (1+ i)))"
         L" (princ))\n");
    Type(L"RINGS\n");
    const QStringList drawn = Entities();
    EXPECT_EQ(drawn.filter("CIRCLE").size(), 4);
    EXPECT_EQ(drawn.filter("LINE").size(), 4);
    EXPECT_EQ(drawn.last(), QString("LINE 30,0 30,10"));
    EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
    TakeOutput();
    Type(L"U\n");
    EXPECT_EQ(Entities(), drawn.mid(0, 7)) << "U takes back the program's last command";
    EXPECT_EQ(TakeOutput(), QStringList{"\nUndo LINE"});
}

// A transparent zoom inside LINE changes the view and hands the prompt
// back to LINE, which goes on from its last point.
TEST_F(TqDrawingCommandsTest, ATransparentZoomResumesLine)
{
    for (const wchar_t* typed : {L"10,0\n", L"\n"}) {
        CTqTestInputAnswers::Answer(QString::fromWCharArray(typed), [typed](CTqDocument* pDocument) {
            TqSendCommand(true, pDocument, nullptr, 1000, typed, 5000);
        });
    }
    TakeOutput();
    EXPECT_EQ(Draw(L"LINE\n0,0\n'ZOOM\n2x\n"), QStringList{"LINE 0,0 10,0"});
    EXPECT_TRUE(TakeOutput().join('|').contains("Resuming LINE command."));
    EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
}
