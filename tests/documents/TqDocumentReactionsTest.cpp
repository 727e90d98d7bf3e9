#include "support/TqDocumentManagerFixture.h"

#include <documents/TqDatabaseImpl.h>
#include <documents/TqDocumentImpl.h>
#include <documents/TqLayoutThumbnail.h>
#include <docwindows/TqDocumentWindow.h>
#include <input/TqMainSelectionSet.h>

#include <commandsbase/TqGripPointSetEx.h>

#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqGsModelImpl.h>
#include <renderbase/TqInputContext.h>
#include <renderbase/TqInputPointManagerImpl.h>

#include <kernel/TqMainFrame.h>
#include <kernel/TqModule.h>
#include <kernel/TqPlotSettingsManager.h>
#include <kernel/TqRasterImage.h>
#include <kernel/TqStatusBar.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDimStyleTableRecord.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbLayoutManager.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbUserTimer.h>
#include <kit/OdResBuf.h>
#include <kit/OdStaticRxObject.h>

#include <QImage>
#include <QStringList>
#include <QWidget>

// The document's reactions to its drawing and its layouts, seen through a
// main frame whose status bar writes down what it is told, the display
// device's calls, the grips and the input's quiescent notices, all in one
// log.
namespace {

class CTqRecordingStatusBar : public CTqStatusBar
{
public:
    explicit CTqRecordingStatusBar(QStringList* pLog) : m_pLog(pLog) {}

    CTqString GetText(bool) const override { return CTqString(); }
    void SetText(const CTqString&, bool) override {}
    QWidget* GetQWidget() override { return nullptr; }
    void StartProgressor(const CTqString&) override {}
    void MeterProgress(double) override {}
    void StopProgressor() override {}
    void OnORTHOButton(bool) override {}
    void OnGRIDChanged(int mode) override { *m_pLog << QStringLiteral("grid button %1").arg(mode); }
    void OnSNAPChanged(int mode) override { *m_pLog << QStringLiteral("snap button %1").arg(mode); }
    void OnLWTChanged(int mode) override { *m_pLog << QStringLiteral("lwt button %1").arg(mode); }
    void OnMODELChanged(bool bPaper) override
    {
        *m_pLog << (bPaper ? QStringLiteral("model button paper") : QStringLiteral("model button model"));
    }
    void UpdateButtons(CTqDocument*) override { *m_pLog << QStringLiteral("buttons"); }

private:
    QStringList* m_pLog;
};

class CTqRecordingFrame : public QWidget, public CTqMainFrame
{
public:
    explicit CTqRecordingFrame(QStringList* pLog) : m_bar(pLog) {}
    CTqStatusBar* GetStatusBar() override { return &m_bar; }
    QWidget* GetQWidget() override { return this; }

private:
    CTqRecordingStatusBar m_bar;
};

// Writes the quiescent notices down with the state of the working plane
// at that moment.
class CTqQuiescentRecorder : public CTqInputContextReactor
{
public:
    QStringList* m_pLog = nullptr;
    CTqInputPointManagerImpl* m_pManager = nullptr;

    void EndQuiescentState() override { Record("end quiescent"); }
    void BeginQuiescentState() override { Record("begin quiescent"); }

private:
    void Record(const char* what)
    {
        const bool bValid = m_pManager->GetCurrentInputContext()->IsWorkingPlaneValid();
        *m_pLog << QString::fromLatin1(what) + (bValid ? ", plane valid" : ", plane invalid");
    }
};

class TqDocumentReactionsTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        m_pDocument = Open();
        ASSERT_NE(m_pDocument, nullptr);
        m_pDb = static_cast<CTqDatabaseImpl*>(
            static_cast<const CTqDocument*>(m_pDocument)->baseDatabase());
        m_pDevice = m_pDocument->GetTqDisplayDevice();
        ASSERT_NE(m_pDevice, nullptr);
        SetTqMainWindow(&m_frame);
        m_pDevice->SetCallObserver([this](const char* call) { m_calls << QLatin1String(call); });
        CTqGripPointSetEx::SetUpdateObserver([this](CTqDocument* pDocument, bool bRegen) {
            m_calls << QStringLiteral("grips%1%2")
                           .arg(pDocument == m_pDocument ? "" : " of another document")
                           .arg(bRegen ? ", regen" : "");
        });
        m_quiescent.m_pLog = &m_calls;
        m_quiescent.m_pManager = m_pDocument->GetTqInputPointManager();
        m_pDocument->GetTqInputPointManager()->AddInputContextReactor(&m_quiescent);
    }

    void TearDown() override
    {
        m_pDocument->GetTqInputPointManager()->RemoveInputContextReactor(&m_quiescent);
        CTqGripPointSetEx::SetUpdateObserver({});
        if (CTqDisplayDeviceImpl* pDevice = m_pDocument->GetTqDisplayDevice())
            pDevice->SetCallObserver({});
        SetTqMainWindow(nullptr);
        CTqPlotSettingsManager::SetManager(nullptr);
        TqDocumentManagerFixture::TearDown();
    }

    void SetShort(const OdChar* name, int value)
    {
        OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
        pValue->setInt16(static_cast<OdInt16>(value));
        m_pDb->setHeaderValue(name, pValue.get());
    }

    void SetReal(const OdChar* name, double value)
    {
        OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtDouble);
        pValue->setDouble(value);
        m_pDb->setHeaderValue(name, pValue.get());
    }

    void MakeWorkingPlaneValid()
    {
        CTqInputPointManagerImpl* pManager = m_pDocument->GetTqInputPointManager();
        pManager->SetWorkingPlane(pManager->GetWorkingPlane());
        ASSERT_TRUE(WorkingPlaneValid());
    }

    bool WorkingPlaneValid() const
    {
        return m_pDocument->GetTqInputPointManager()->GetCurrentInputContext()->IsWorkingPlaneValid();
    }

    OdDbObjectId AddLine()
    {
        const OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setEndPoint(OdGePoint3d(3.0, 4.0, 0.0));
        const OdDbBlockTableRecordPtr pModel =
            m_pDb->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
        return pModel->appendOdDbEntity(pLine.get());
    }

    OdDbLayoutManager* Layouts() { return m_pHost->layoutManager(); }

    OdGiRasterImagePtr PreviewOf(const OdDbObjectId& layoutId)
    {
        return OdDbLayoutPtr(layoutId.safeOpenObject())->previewImage();
    }

    CTqDocumentImpl* m_pDocument = nullptr;
    CTqDatabaseImpl* m_pDb = nullptr;
    CTqDisplayDeviceImpl* m_pDevice = nullptr;
    QStringList m_calls;
    CTqRecordingFrame m_frame{&m_calls};
    OdStaticRxObject<CTqQuiescentRecorder> m_quiescent;
};

} // namespace

// Each variable reaches its own reaction, and every change of the header
// marks it in DBMOD (4). GRIDMODE and SNAPMODE end there; the variables that
// place the working plane invalidate it, CVPORT after its other steps.
TEST_F(TqDocumentReactionsTest, EachHeaderVariableReachesItsReaction)
{
    struct Row
    {
        const OdChar* name;
        bool bReal;
        double value;
        QStringList calls;
        bool bPlaneInvalidated;
    };
    const Row rows[] = {
        {L"GRIDMODE", false, 1, {"grid button 1", "Refresh"}, false},
        {L"SNAPMODE", false, 1, {"snap button 1"}, false},
        {L"LWDISPLAY", false, 1, {"lwt button 1", "RebuildModel"}, false},
        {L"CVPORT", false, 3,
         {"grips, regen", "buttons", "Refresh", "end quiescent, plane valid",
          "begin quiescent, plane valid"},
         true},
        {L"SNAPANG", true, 0.5, {}, true},
        {L"ELEVATION", true, 2.0, {}, true},
        {L"SNAPSTYL", false, 1, {}, true},
        {L"TEXTSIZE", true, 7.0, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(OdString(row.name).toQString().toStdString());
        MakeWorkingPlaneValid();
        m_pDb->setDBMOD(0);
        m_calls.clear();
        if (row.bReal)
            SetReal(row.name, row.value);
        else
            SetShort(row.name, static_cast<int>(row.value));
        EXPECT_EQ(m_calls, row.calls);
        EXPECT_EQ(m_pDb->getDBMOD(), CTqDocumentImpl::kModifiedHeader);
        EXPECT_EQ(WorkingPlaneValid(), !row.bPlaneInvalidated);
    }
}

// The drawing's clock is no edit: restarting the user timer (each time the
// drawing comes to the front) and the date stamps leave DBMOD as it was,
// so a drawing only opened and looked at closes without asking to save.
TEST_F(TqDocumentReactionsTest, TheDrawingsClockMarksNothing)
{
    m_pDb->setDBMOD(0);
    m_pDocument->ResetTime();
    odDbSetTDUUPDATE(*m_pDb, OdDbDate(OdDbDate::kInitUniversalTime));
    odDbSetTDINDWG(*m_pDb, OdDbDate());
    EXPECT_EQ(m_pDb->getDBMOD(), 0);

    SetShort(L"SNAPSTYL", 1);
    EXPECT_EQ(m_pDb->getDBMOD(), CTqDocumentImpl::kModifiedHeader);
}

// LTSCALE rebuilds the views at once only while REGENMODE is on; else the
// command line says the rebuild waits.
TEST_F(TqDocumentReactionsTest, LtscaleRebuildsOnlyWithRegenmodeOn)
{
    struct Row
    {
        int regenMode;
        QString message;
        QStringList calls;
    };
    const Row rows[] = {
        {1, "Rebuilding model.", {"RebuildModel"}},
        {0, "Rebuild queued.", {}},
    };
    double scale = 1.0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.regenMode);
        SetShort(L"REGENMODE", row.regenMode);
        m_hub.TakeTexts();
        m_calls.clear();
        scale += 1.0;
        SetReal(L"LTSCALE", scale);
        EXPECT_EQ(m_hub.TakeTexts(), QStringList{row.message});
        EXPECT_EQ(m_calls, row.calls);
    }
}

// A new current dimension style gives the header its values: every one of
// the style's variables.
TEST_F(TqDocumentReactionsTest, DimstyleCopiesTheStyleIntoTheHeader)
{
    const OdDbDimStyleTableRecordPtr pStyle = OdDbDimStyleTableRecord::createObject();
    pStyle->setName(L"Wide");
    // Every variable a value of its kind unlike its default.
    for (int i = 0; i < OdDbDimStyleTableRecord::kDimVarCount; ++i) {
        const OdString name = OdDbDimStyleTableRecord::dimVarName(i);
        OdResBufPtr pValue = pStyle->dimVar(name);
        ASSERT_FALSE(pValue.isNull()) << name.toQString().toStdString();
        if (pValue->restype() == OdResBuf::kRtInt16)
            pValue->setInt16(static_cast<OdInt16>(pValue->getInt16() + 1));
        else if (pValue->restype() == OdResBuf::kRtDouble)
            pValue->setDouble(pValue->getDouble() + 1.5);
        else
            pValue->setString(L"Styled");
        pStyle->setDimVar(name, pValue.get());
    }
    OdDbSymbolTablePtr(m_pDb->getDimStyleTableId().safeOpenObject(OdDb::kForWrite))
        ->add(pStyle.get());

    OdResBufPtr pName = OdResBuf::newRb(OdResBuf::kRtString);
    pName->setString(L"Wide");
    m_pDb->setHeaderValue(L"DIMSTYLE", pName.get());

    for (int i = 0; i < OdDbDimStyleTableRecord::kDimVarCount; ++i) {
        const OdString name = OdDbDimStyleTableRecord::dimVarName(i);
        ASSERT_TRUE(m_pDb->hasHeaderValue(name)) << name.toQString().toStdString();
        const OdResBufPtr pExpected = pStyle->dimVar(name);
        const OdResBufPtr pHeader = m_pDb->headerValue(name);
        if (pExpected->restype() == OdResBuf::kRtDouble)
            EXPECT_DOUBLE_EQ(pHeader->getDouble(), pExpected->getDouble()) << name.toQString().toStdString();
        else if (pExpected->restype() == OdResBuf::kRtInt16)
            EXPECT_EQ(pHeader->getInt16(), pExpected->getInt16()) << name.toQString().toStdString();
        else
            EXPECT_EQ(pHeader->getString(), pExpected->getString()) << name.toQString().toStdString();
    }
}

// The style answers for its 78 variables by name, whatever their letter
// case, and for nothing else.
TEST_F(TqDocumentReactionsTest, TheDimensionStyleAnswersForItsVariablesByName)
{
    const OdDbDimStyleTableRecordPtr pStyle = OdDbDimStyleTableRecord::createObject();
    EXPECT_EQ(OdString(OdDbDimStyleTableRecord::dimVarName(0)), OdString(L"DIMADEC"));
    EXPECT_EQ(OdString(OdDbDimStyleTableRecord::dimVarName(77)), OdString(L"DIMALTMZS"));
    EXPECT_EQ(OdDbDimStyleTableRecord::dimVarName(78), nullptr);
    EXPECT_DOUBLE_EQ(pStyle->dimVar(L"dimtxt")->getDouble(), pStyle->dimtxt());
    EXPECT_TRUE(pStyle->dimVar(L"DIMSTYLE").isNull());

    // A modelled variable set by name is its field.
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(3);
    pStyle->setDimVar(L"DIMSCALE", pValue.get());
    EXPECT_DOUBLE_EQ(pStyle->dimscale(), 3.0);
    OdResBufPtr pText = OdResBuf::newRb(OdResBuf::kRtString);
    pText->setString(L"x");
    EXPECT_THROW(pStyle->setDimVar(L"DIMTAD", pText.get()), OdError);
    EXPECT_THROW(pStyle->setDimVar(L"NOTADIMVAR", pValue.get()), OdError);
}

// Erasing the extension interface's current entity clears it and takes the
// entity out of the pickfirst set; unerasing only marks the drawing.
TEST_F(TqDocumentReactionsTest, ErasingTheCurrentEntityClearsItAndUnerasingOnlyMarks)
{
    const OdDbObjectId id = AddLine();
    OdDbLinePtr(id.safeOpenObject(OdDb::kForWrite))->setEndPoint(OdGePoint3d(1, 1, 0));
    EXPECT_EQ(m_pDocument->GetCurrentEntity(), id);
    m_pDocument->GetTqMainSelectionSet()->Append(id, false);

    m_pDb->setDBMOD(0);
    OdDbLinePtr(id.safeOpenObject(OdDb::kForWrite))->erase(true);
    EXPECT_TRUE(m_pDocument->GetCurrentEntity().isNull());
    EXPECT_FALSE(m_pDocument->GetTqMainSelectionSet()->IsMember(id));
    EXPECT_EQ(m_pDb->getDBMOD() & CTqDocumentImpl::kModifiedObject,
              CTqDocumentImpl::kModifiedObject);

    const OdDbObjectId other = AddLine();
    m_pDocument->SetCurrentEntity(other);
    m_pDb->setDBMOD(0);
    OdDbLinePtr(id.safeOpenObject(OdDb::kForWrite, true))->erase(false);
    EXPECT_EQ(m_pDocument->GetCurrentEntity(), other);
    EXPECT_FALSE(m_pDocument->GetTqMainSelectionSet()->IsMember(id));
    EXPECT_EQ(m_pDb->getDBMOD() & CTqDocumentImpl::kModifiedObject,
              CTqDocumentImpl::kModifiedObject);
}

// Leaving a layout stores its preview only when UPDATETHUMBNAIL asks for
// the leave (8) and for the layout's kind (1 model, 4 sheets); the preview
// of a 1000 x 500 view is 256 x 128. The device lets the layout's views go
// in every case.
TEST_F(TqDocumentReactionsTest, LeavingALayoutStoresItsPreviewAsUpdatethumbnailSays)
{
    struct Row
    {
        int update;
        const OdChar* layout;
        bool bStored;
    };
    const Row rows[] = {
        {8, L"Model", false},
        {9, L"Model", true},
        {1, L"Model", false},
        {9, L"Layout1", false},
        {12, L"Layout1", true},
    };
    // The view fills its window's view area: the window is sized so that
    // the area is 1000 x 500 (a grab lays the hidden window out, and its
    // bottom bar settles at its height once polished).
    CTqDocumentWindow* pWindow = m_pDocument->GetTqDocumentWindow();
    ASSERT_NE(pWindow, nullptr);
    pWindow->resize(1000, 500);
    pWindow->grab();
    for (int i = 0; i < 3 && pWindow->GetOverallWindow()->height() != 500; ++i) {
        pWindow->resize(1000, pWindow->height() + 500 - pWindow->GetOverallWindow()->height());
        pWindow->grab();
    }
    ASSERT_EQ(pWindow->GetOverallWindow()->size(), QSize(1000, 500));
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(row.update).arg(OdString(row.layout).toQString())
                         .toStdString());
        const OdDbObjectId layoutId = m_pDb->findLayoutNamed(row.layout);
        ASSERT_FALSE(layoutId.isNull());
        OdDbLayoutPtr(layoutId.safeOpenObject(OdDb::kForWrite))->setPreviewImage(nullptr);
        m_pDevice->SetLayout(layoutId);
        m_pDevice->Resize(1000, 500, false);
        SetShort(L"UPDATETHUMBNAIL", row.update);
        m_calls.clear();

        Layouts()->fireLayoutToBeDeactivated(row.layout, layoutId);
        const QStringList expected = row.bStored
            ? QStringList{"RenderCurrentView", "ReleaseLayoutViews"}
            : QStringList{"ReleaseLayoutViews"};
        EXPECT_EQ(m_calls, expected);
        EXPECT_EQ(m_pDevice->GetViewCount(), 0);
        const OdGiRasterImagePtr pPreview = PreviewOf(layoutId);
        ASSERT_EQ(pPreview.isNull(), !row.bStored);
        if (row.bStored) {
            EXPECT_EQ(pPreview->pixelWidth(), 256u);
            EXPECT_EQ(pPreview->pixelHeight(), 128u);
        }
    }
}

// The picture goes onto the layout's background, a stored colour (red in
// the low byte) turned into RGB: without preferences the model's is black,
// a sheet's the device's colour when there is no document area.
TEST_F(TqDocumentReactionsTest, ProcessImagePutsThePictureOnTheLayoutsBackground)
{
    m_pDevice->SetBackgroundColor(0x00FF8000);   // blue 255, green 128, red 0
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixelColor(1, 1, QColor(10, 20, 30));

    struct Row
    {
        const OdChar* layout;
        QColor background;
    };
    const Row rows[] = {
        {L"Model", QColor(0, 0, 0)},
        {L"Layout1", QColor(0, 128, 255)},
    };
    for (const Row& row : rows) {
        const QImage result = ProcessImage(m_pDocument, picture, m_pDb->findLayoutNamed(row.layout));
        EXPECT_EQ(result.size(), picture.size());
        EXPECT_EQ(result.format(), QImage::Format_RGB32);
        EXPECT_EQ(result.pixelColor(0, 0), row.background);
        EXPECT_EQ(result.pixelColor(1, 1), QColor(10, 20, 30));
    }
}

// A switch shows the layout on the device and tells the graphics model;
// a layout of another drawing is not this document's.
TEST_F(TqDocumentReactionsTest, ASwitchShowsTheLayoutOfItsOwnDrawingOnly)
{
    CTqGsModelImpl* pModel = m_pDb->GetTqGsModel();
    const int switches = pModel->GetLayoutSwitchCount();
    const OdDbObjectId sheetId = m_pDb->findLayoutNamed(L"Layout1");
    m_calls.clear();
    Layouts()->fireLayoutSwitched(L"Layout1", sheetId);
    EXPECT_EQ(m_calls, QStringList({"SetLayout", "Refresh"}));
    EXPECT_EQ(m_pDevice->GetLayout(), sheetId);
    EXPECT_EQ(pModel->GetLayoutSwitchCount(), switches + 1);

    const CTqDatabasePtr pOther = NewDatabase();
    m_calls.clear();
    m_pDocument->layoutSwitched(L"Layout2", pOther->findLayoutNamed(L"Layout2"));
    EXPECT_TRUE(m_calls.isEmpty());
    EXPECT_EQ(m_pDevice->GetLayout(), sheetId);
}

// A renamed layout keeps its print configuration under the new name; a
// layout without one gets empty settings unless the manager is busy. The
// manager is closed every time.
TEST_F(TqDocumentReactionsTest, ARenamedLayoutTakesItsPrintConfigurationAlong)
{
    struct Row
    {
        bool bHasSettings;
        bool bBusy;
        bool bStoredUnderNewName;
    };
    const Row rows[] = {
        {true, false, true},
        {true, true, true},
        {false, false, true},
        {false, true, false},
    };
    const OdDbObjectId layoutId = m_pDb->findLayoutNamed(L"Layout1");
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("settings %1, busy %2").arg(row.bHasSettings).arg(row.bBusy)
                         .toStdString());
        CTqPlotSettingsManager manager;
        CTqPlotSettingsManager::SetManager(&manager);
        const CTqPlotSettingsManager::Settings kept{{"paper", "A3"}};
        if (row.bHasSettings)
            manager.StoreSettings(layoutId, kept);
        manager.SetBusy(row.bBusy);

        OdDbLayoutPtr(layoutId.safeOpenObject(OdDb::kForWrite))->setLayoutName(L"Plan");
        Layouts()->fireLayoutRenamed(L"Layout1", L"Plan", layoutId);

        EXPECT_FALSE(manager.HasSettings(m_pDb, L"Layout1"));
        EXPECT_EQ(manager.HasSettings(m_pDb, L"Plan"), row.bStoredUnderNewName);
        EXPECT_EQ(manager.GetSettings(m_pDb, L"Plan"),
                  row.bHasSettings ? kept : CTqPlotSettingsManager::Settings());
        EXPECT_EQ(manager.GetCloseCount(), 1);

        OdDbLayoutPtr(layoutId.safeOpenObject(OdDb::kForWrite))->setLayoutName(L"Layout1");
        CTqPlotSettingsManager::SetManager(nullptr);
    }
}

TEST_F(TqDocumentReactionsTest, LayoutAndExtentsQuestions)
{
    EXPECT_TRUE(IsModelSpaceLayout(m_pDb->findLayoutNamed(L"Model")));
    EXPECT_FALSE(IsModelSpaceLayout(m_pDb->findLayoutNamed(L"Layout1")));
    EXPECT_FALSE(IsModelSpaceLayout(AddLine()));
    EXPECT_FALSE(IsModelSpaceLayout(OdDbObjectId()));

    // A new drawing has measured nothing; then a box, then one flat in z,
    // then one inverted in y only.
    EXPECT_FALSE(IsExtentsValid(m_pDb));
    struct Row
    {
        OdGePoint3d low;
        OdGePoint3d high;
        bool bValid;
    };
    const Row rows[] = {
        {{0, 0, 0}, {4, 3, 1}, true},
        {{0, 0, 0}, {4, 3, 0}, true},
        {{0, 5, 0}, {4, 3, 1}, false},
    };
    for (const Row& row : rows) {
        OdResBufPtr pLow = OdResBuf::newRb(OdResBuf::kRtPoint3d);
        pLow->setPoint3d(row.low);
        OdResBufPtr pHigh = OdResBuf::newRb(OdResBuf::kRtPoint3d);
        pHigh->setPoint3d(row.high);
        m_pDb->setHeaderValue(L"EXTMIN", pLow.get());
        m_pDb->setHeaderValue(L"EXTMAX", pHigh.get());
        EXPECT_EQ(IsExtentsValid(m_pDb), row.bValid);
    }
}
