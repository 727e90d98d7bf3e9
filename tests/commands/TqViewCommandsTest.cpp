#include "support/TqBodyCommand.h"
#include "support/TqPrinters.h"
#include "support/TqTestInputAnswers.h"
#include "support/TqUndoTestDrawing.h"

#include <commands/TqSendCommand.h>

#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqViewWidget.h>

#include <kernel/TqDatabase.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbUserIO.h>
#include <kit/OdDbViewportTableRecord.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdGsView.h>
#include <kit/OdResBuf.h>
#include <kit/OdStaticRxObject.h>

#include <QApplication>
#include <QStringList>
#include <QWheelEvent>

#include <vector>

namespace {

const OdChar* const kGroup = L"VIEW_COMMAND_TESTS";

// A drawing in a running document, its view 400 x 200 pixels (twice as
// wide as high), limits (0,0)-(200,100) and two lines whose extents are
// (0,0)-(100,50). TWOPOINTS asks for two points through the kit's input
// and keeps them, as a drawing command would.
class ViewCommands : public TqUndoTestDrawing
{
protected:
    void SetUp() override
    {
        TqUndoTestDrawing::SetUp();
        SetPoint(L"LIMMIN", OdGePoint2d(0, 0));
        SetPoint(L"LIMMAX", OdGePoint2d(200, 100));
        AddLine(OdGePoint3d(0, 0, 0), OdGePoint3d(100, 0, 0));
        AddLine(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 50, 0));
        Device()->Resize(400, 200, false);
        Db()->clearUndo();
        dynamic_cast<CTqDatabase*>(Db())->setDBMOD(0);
        m_twoPoints.Init(kGroup, L"_TWOPOINTS", [this] {
            auto* pIO = dynamic_cast<OdDbUserIO*>(m_pDocument->userIO());
            m_points.push_back(pIO->getPoint(L"First point:"));
            m_points.push_back(pIO->getPoint(L"Second point:"));
        });
        odedRegCmds()->addCommand(&m_twoPoints);
    }

    void TearDown() override
    {
        odedRegCmds()->removeGroup(kGroup);
        TqUndoTestDrawing::TearDown();
    }

    CTqDisplayDeviceImpl* Device() const { return m_pDocument->GetTqDisplayDevice(); }
    OdGsView* View() const { return Device()->GetActiveView(); }
    OdDbViewportTableRecordPtr Record() const
    {
        return OdDbViewportTableRecord::cast(Db()->getActiveViewportId().openObject().get());
    }
    short Dbmod() const { return dynamic_cast<CTqDatabase*>(Db())->getDBMOD(); }

    void SetPoint(const OdChar* name, const OdGePoint2d& point)
    {
        const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtPoint2d);
        pValue->setPoint2d(point);
        Db()->setHeaderValue(name, pValue.get());
    }
    void AddLine(const OdGePoint3d& from, const OdGePoint3d& to)
    {
        const OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setStartPoint(from);
        pLine->setEndPoint(to);
        OdDbBlockTableRecord::cast(Db()->getModelSpaceId().openObject(OdDb::kForWrite).get())
            ->appendOdDbEntity(pLine.get());
    }
    // The user's view before a row: centre (50,25), 80 units high.
    void ShowStart()
    {
        View()->setView(OdGePoint3d(50, 25, 0), 80);
        Device()->GetViewWidget()->StoreCamera();
    }
    // The record and the camera both show centre and height.
    void ExpectShown(const OdGePoint2d& center, double height) const
    {
        const OdDbViewportTableRecordPtr pRecord = Record();
        EXPECT_NEAR(pRecord->centerPoint().x, center.x, 1e-9);
        EXPECT_NEAR(pRecord->centerPoint().y, center.y, 1e-9);
        EXPECT_NEAR(pRecord->height(), height, 1e-9);
        EXPECT_NEAR(View()->target().x, center.x, 1e-9);
        EXPECT_NEAR(View()->target().y, center.y, 1e-9);
        EXPECT_NEAR(View()->fieldHeight(), height, 1e-9);
    }
    // The lines the commands wrote since the last call.
    QStringList Messages() { return TakeOutput(); }

    OdStaticRxObject<CTqBodyCommand> m_twoPoints;
    std::vector<OdGePoint3d> m_points;
};

} // namespace

// Each answer to ZOOM and PAN, from the same view: the record holds the view
// the command chose and the camera shows it.
TEST_F(ViewCommands, ZoomAndPanAnswersShowTheirViews)
{
    struct Row
    {
        const char* why;
        const wchar_t* typed;
        OdGePoint2d center;
        double height;
        QStringList messages = {};
    };
    const double margin = OdGsView::kExtentsMargin;
    const Row rows[] = {
        {"Extents: the lines, the view twice as wide", L"ZOOM\nE\n", {50, 25}, 50 * margin},
        {"All: the limits with the extents", L"ZOOM\nA\n", {100, 50}, 100 * margin},
        {"Window: two corners, the wider side fits", L"ZOOM\nW\n10,10\n30,20\n", {20, 15}, 10},
        {"a corner at the first request starts a window", L"ZOOM\n0,0\n10,40\n", {5, 20}, 40},
        {"2x: twice as large about the same centre", L"ZOOM\n2x\n", {50, 25}, 40},
        {"0.5x: half as large", L"ZOOM\n0.5X\n", {50, 25}, 160},
        {"nXP in model space is nX", L"ZOOM\n2xp\n", {50, 25}, 40},
        {"a bare number is relative to the limits", L"ZOOM\n4\n", {50, 25}, 25},
        {"Scale asks for the scale", L"ZOOM\nS\n1/4x\n", {50, 25}, 320},
        {"text that is no scale is refused and asked again", L"ZOOM\nabc\n2x\n", {50, 25}, 40,
         {"Requires a point, a scale factor (n, nX or nXP) or an option keyword."}},
        {"Enter ends with the view as it was", L"ZOOM\n\n", {50, 25}, 80},
        {"-PAN: the drawing moves from the base point to the second",
         L"-PAN\n0,0\n10,5\n", {40, 20}, 80},
        {"PAN: Enter at the second point takes the first as the displacement",
         L"PAN\n3,-4\n\n", {47, 29}, 80},
        {"PAN: Enter at the first point ends", L"PAN\n\n", {50, 25}, 80},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        ShowStart();
        Messages();
        Type(row.typed);
        ExpectShown(row.center, row.height);
        EXPECT_EQ(Messages(), row.messages);
        EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
    }
    // Measuring for Extents and All kept the header up to date.
    EXPECT_EQ(Db()->headerValue(L"EXTMIN")->getPoint3d(), OdGePoint3d(0, 0, 0));
    EXPECT_EQ(Db()->headerValue(L"EXTMAX")->getPoint3d(), OdGePoint3d(100, 50, 0));
}

// Previous goes back through the views before each zoom and pan, newest
// first, and says so when there is none left; U takes a zoom back, the
// camera with it.
TEST_F(ViewCommands, PreviousAndUndoGoBackToEarlierViews)
{
    ShowStart();
    Type(L"ZOOM\n2x\n");
    Type(L"-PAN\n0,0\n10,0\n");
    ExpectShown({40, 25}, 40);
    Type(L"ZOOM\nP\n");
    ExpectShown({50, 25}, 40);
    Type(L"ZOOM\nP\n");
    ExpectShown({50, 25}, 80);
    Messages();
    Type(L"ZOOM\nP\n");
    ExpectShown({50, 25}, 80);
    EXPECT_EQ(Messages(), QStringList{"No previous view saved."});

    Type(L"ZOOM\nW\n0,0\n20,10\n");
    ExpectShown({10, 5}, 10);
    Type(L"U\n");
    ExpectShown({50, 25}, 80);
    Type(L"REDO\n");
    ExpectShown({10, 5}, 10);
}

// The view's own zoom reaches the record at once, and is no change of the
// drawing.
TEST_F(ViewCommands, TheRecordFollowsTheWheelWithoutModifyingTheDrawing)
{
    ASSERT_EQ(Dbmod(), 0);
    CTqViewWidget* pWidget = Device()->GetViewWidget();
    const QPoint at(100, 50);
    QWheelEvent wheel(QPointF(at), QPointF(pWidget->mapToGlobal(at)), QPoint(), QPoint(0, 240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pWidget, &wheel);
    ExpectShown(OdGePoint2d(View()->target().x, View()->target().y), View()->fieldHeight());
    EXPECT_EQ(Dbmod(), 0);

    // ZOOM starts from what the user sees.
    const double field = View()->fieldHeight();
    Type(L"ZOOM\n2x\n");
    EXPECT_NEAR(View()->fieldHeight(), field / 2, 1e-9);
}

// REGEN measures the extents again and fits a view the user has not zoomed
// to them; a zoomed view stays as it is.
TEST_F(ViewCommands, RegenRefitsAnUntouchedView)
{
    const double fitted = View()->fieldHeight();
    EXPECT_NEAR(fitted, 50 * OdGsView::kExtentsMargin, 1e-9) << "made fitted to the lines";
    AddLine(OdGePoint3d(1000, 1000, 0), OdGePoint3d(1010, 1010, 0));
    EXPECT_DOUBLE_EQ(View()->fieldHeight(), fitted);
    Messages();

    Type(L"REGEN\n");
    EXPECT_EQ(Messages(), QStringList{"Regenerating model."});
    EXPECT_EQ(Db()->headerValue(L"EXTMAX")->getPoint3d(), OdGePoint3d(1010, 1010, 0));
    ExpectShown({505, 505}, 1010 * OdGsView::kExtentsMargin);

    Type(L"ZOOM\n2x\n");
    AddLine(OdGePoint3d(-3000, 0, 0), OdGePoint3d(-2990, 0, 0));
    Type(L"REGEN\n");
    EXPECT_EQ(Db()->headerValue(L"EXTMIN")->getPoint3d(), OdGePoint3d(-3000, 0, 0));
    ExpectShown({505, 505}, 1010 * OdGsView::kExtentsMargin / 2);
}

// ZOOM runs inside a command's point request; the command then resumes and
// takes its next point.
TEST_F(ViewCommands, ZoomIsTransparent)
{
    ShowStart();
    TakeOutput();
    // Typed when the resumed request waits, as a user types.
    CTqTestInputAnswers::Answer("typing 5,5", [](CTqDocument* pDocument) {
        TqSendCommand(true, pDocument, nullptr, 1000, L"5,5\n", 5000);
    });
    Type(L"TWOPOINTS\n1,1\n'ZOOM\n2x\n");
    CTqTestInputAnswers::ExpectAllAnswersUsed();
    ASSERT_EQ(m_points.size(), 2u);
    EXPECT_EQ(m_points[0], OdGePoint3d(1, 1, 0));
    EXPECT_EQ(m_points[1], OdGePoint3d(5, 5, 0));
    ExpectShown({50, 25}, 40);
    EXPECT_TRUE(TakeOutput().contains("Resuming TWOPOINTS command."));
    EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
}
