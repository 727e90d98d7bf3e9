#include "support/TqDatabaseFixture.h"
#include "support/TqPrinters.h"

#include "services/TqDbExtensionImpl.h"

#include <kernel/TqConstraintUtils.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqFileData.h>
#include <kernel/TqModificationFilterManager.h>
#include <kernel/TqPaperProperties.h>
#include <kernel/TqView.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbDictionaryIterator.h>
#include <kit/OdDbFullSubentPath.h>
#include <kit/OdDbLayoutManager.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbUndoController.h>
#include <kit/OdDbPlotSettings.h>
#include <kit/OdDbPlotSettingsValidator.h>
#include <kit/OdGsModel.h>
#include <kit/OdGsView.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The hook as the hub installs it, on drawings of the program's database
// class and one drawing of the kit's own class.
class DbExtensionImpl : public TqDatabaseFixture
{
protected:
    void SetUp() override
    {
        TqDatabaseFixture::SetUp();
        SetTqDbExtension(&m_hook);
    }

    void TearDown() override
    {
        SetTqDbExtension(nullptr);
        TqDatabaseFixture::TearDown();
    }

    static OdDbDatabasePtr ForeignDatabase()
    {
        OdDbDatabasePtr pDb = OdRxObjectImpl<OdDbDatabase>::createObject();
        pDb->initialize();
        return pDb;
    }

    // The id of the first entry of the drawing's named-objects dictionary.
    static OdDbObjectId FirstNamedObject(OdDbDatabase* pDb)
    {
        const OdDbDictionaryPtr pDictionary =
            OdDbDictionary::cast(pDb->getNamedObjectsDictionaryId().openObject().get());
        if (!pDictionary)
            return OdDbObjectId();
        const OdDbDictionaryIteratorPtr it = pDictionary->newIterator();
        return it->done() ? OdDbObjectId() : it->objectId();
    }

    CTqDbExtensionImpl m_hook;
};

TEST_F(DbExtensionImpl, StartsWithImageFramesDrawnAndNothingCounted)
{
    EXPECT_TRUE(m_hook.IsDrawImageFrameEnabled());
    OdGePoint2dArray points;
    EXPECT_FALSE(m_hook.GetBoundaryInverted(points));
    EXPECT_TRUE(points.isEmpty());
    EXPECT_EQ(m_hook.Ole2FrameCount(), 0);
    EXPECT_FALSE(m_hook.IsDrawAttDefsEnabled());
    EXPECT_FALSE(m_hook.IsInsideXrefReload());
    EXPECT_FALSE(m_hook.SuppressWriteFileEvents());
    EXPECT_TRUE(m_hook.ActualWriteFileName().isEmpty());
}

TEST_F(DbExtensionImpl, FileNameIsThePathOfTheDrawingsFileRecord)
{
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    EXPECT_TRUE(m_hook.getFilename(pDb.get()).isEmpty()) << "no path yet";
    for (const wchar_t* path : {L"Drawing1.dwg", L"/drawings/plan.dxf"}) {
        pDb->SetFileData(CTqFileData(CTqString(path)));
        EXPECT_EQ(m_hook.getFilename(pDb.get()), OdString(path));
    }
    EXPECT_TRUE(m_hook.getFilename(ForeignDatabase().get()).isEmpty());
    EXPECT_TRUE(m_hook.getFilename(nullptr).isEmpty());
}

TEST_F(DbExtensionImpl, PurgeKeepsBlockedAndNamedObjectsByTakingTheirFirstOccurrence)
{
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    const OdDbObjectId a = AddObject(pDb.get())->objectId();
    const OdDbObjectId b = AddObject(pDb.get())->objectId();
    const OdDbObjectId free = AddObject(pDb.get())->objectId();
    const OdDbObjectId named = FirstNamedObject(pDb.get());
    ASSERT_FALSE(named.isNull());
    pDb->BlockPurge(a, true);
    pDb->BlockPurge(b, true);

    OdDbObjectIdArray ids;
    for (const OdDbObjectId& id : {a, free, a, named, b, named})
        ids.push_back(id);
    EXPECT_EQ(m_hook.purge(pDb.get(), ids), eOk);
    const OdDbObjectIdArray expected = [&] {
        OdDbObjectIdArray left;
        for (const OdDbObjectId& id : {free, a, named})
            left.push_back(id);
        return left;
    }();
    EXPECT_EQ(ids, expected);
}

// The drawing's purge asks the hook: what it keeps stays, and a blocked id
// the first pass left in counts as referenced and stays too.
TEST_F(DbExtensionImpl, TheDrawingsPurgeLeavesOnlyWhatNothingKeeps)
{
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    const OdDbObjectId blocked = AddObject(pDb.get())->objectId();
    const OdDbObjectId free = AddObject(pDb.get())->objectId();
    pDb->BlockPurge(blocked, true);
    OdDbObjectIdArray ids;
    for (const OdDbObjectId& id : {blocked, free, blocked, FirstNamedObject(pDb.get())})
        ids.push_back(id);
    pDb->purge(ids);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0], free);
}

TEST_F(DbExtensionImpl, PurgeOfAForeignDrawingOnlyKeepsItsNamedObjects)
{
    const OdDbDatabasePtr pDb = ForeignDatabase();
    const OdDbObjectId named = FirstNamedObject(pDb.get());
    ASSERT_FALSE(named.isNull());
    const OdDbObjectId other = AddObject(pDb.get())->objectId();
    OdDbObjectIdArray ids;
    ids.push_back(named);
    ids.push_back(other);
    EXPECT_EQ(m_hook.purge(pDb.get(), ids), eOk);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0], other);
}

TEST_F(DbExtensionImpl, HardReferencesCountEachBlockedIdOnceAtItsFirstOccurrence)
{
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    const OdDbObjectId blocked = AddObject(pDb.get())->objectId();
    const OdDbObjectId free = AddObject(pDb.get())->objectId();
    pDb->BlockPurge(blocked, true);
    OdDbObjectIdArray ids;
    for (const OdDbObjectId& id : {free, blocked, blocked})
        ids.push_back(id);

    OdUInt32 counts[] = {5, 5, 5};
    EXPECT_EQ(m_hook.countHardReferences(pDb.get(), ids, counts), eOk);
    EXPECT_EQ(std::vector<OdUInt32>(counts, counts + 3), (std::vector<OdUInt32>{5, 6, 5}));

    // No array, or a drawing not of the program: nothing counted.
    EXPECT_EQ(m_hook.countHardReferences(pDb.get(), ids, nullptr), eOk);
    OdUInt32 foreign[] = {0, 0, 0};
    EXPECT_EQ(m_hook.countHardReferences(ForeignDatabase().get(), ids, foreign), eOk);
    EXPECT_EQ(std::vector<OdUInt32>(foreign, foreign + 3), (std::vector<OdUInt32>{0, 0, 0}));
}

// Records every layout switch it hears.
class ProgramLayoutReactor : public CTqLayoutManagerReactor
{
public:
    void layoutToBeActivated(const OdString& name, const OdDbObjectId&) override
    {
        m_events << QStringLiteral("activate ") + name.toQString();
    }
    void layoutToBeDeactivated(const OdString& name, const OdDbObjectId&) override
    {
        m_events << QStringLiteral("deactivate ") + name.toQString();
    }
    QStringList m_events;
};

class KitLayoutReactor : public OdDbLayoutManagerReactor
{
public:
    void layoutToBeDeactivated(const OdString& name, const OdDbObjectId&) override
    {
        m_events << QStringLiteral("deactivate ") + name.toQString();
    }
    QStringList m_events;
};

TEST_F(DbExtensionImpl, LayoutSwitchesReachOnlyTheProgramsReactors)
{
    OdStaticRxObject<ProgramLayoutReactor> program;
    OdStaticRxObject<KitLayoutReactor> kit;
    m_hook.fire_layoutToBeActivated(&program, L"Layout1", OdDbObjectId());
    m_hook.fire_layoutToBeDeactivated(&program, L"Model", OdDbObjectId());
    m_hook.fire_layoutToBeActivated(&kit, L"Layout1", OdDbObjectId());
    m_hook.fire_layoutToBeDeactivated(&kit, L"Model", OdDbObjectId());
    m_hook.fire_layoutToBeActivated(nullptr, L"Layout1", OdDbObjectId());
    EXPECT_EQ(program.m_events, QStringList({"activate Layout1", "deactivate Model"}));
    EXPECT_TRUE(kit.m_events.isEmpty());

    // The drawing's switch of its current layout asks the hook.
    program.m_events.clear();
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    const OdDbObjectId sheet = pDb->addLayout(L"Sheet");
    OdDbLayoutManager* pLayouts = m_pHost->layoutManager();
    pLayouts->addReactor(&program);
    pLayouts->addReactor(&kit);
    pDb->setCurrentLayout(sheet);
    pLayouts->removeReactor(&program);
    pLayouts->removeReactor(&kit);
    EXPECT_EQ(program.m_events, QStringList({"deactivate Model", "activate Sheet"}));
    EXPECT_TRUE(kit.m_events.isEmpty());
}

// Answers code for every setting and records what it was asked.
class RecordingValidator : public OdDbPlotSettingsValidator2
{
public:
    OdResult setPlotViewId(OdDbPlotSettings* pSettings, const OdDbObjectId&) override
    {
        return record(pSettings, "view");
    }
    OdResult setPlotPaperSize(OdDbPlotSettings* pSettings, double width, double height) override
    {
        return record(pSettings, QStringLiteral("paper %1x%2").arg(width).arg(height));
    }
    OdResult setMargins(OdDbPlotSettings* pSettings, double left, double bottom, double right,
                        double top) override
    {
        return record(pSettings,
                      QStringLiteral("margins %1 %2 %3 %4").arg(left).arg(bottom).arg(right).arg(top));
    }
    OdResult setStyleSheet(OdDbPlotSettings* pSettings, const OdString& name) override
    {
        return record(pSettings, QStringLiteral("style ") + name.toQString());
    }

    QStringList m_calls;
    OdDbPlotSettings* m_pLastSettings = nullptr;

private:
    OdResult record(OdDbPlotSettings* pSettings, const QString& call)
    {
        m_pLastSettings = pSettings;
        m_calls << call;
        return eKeyNotFound;
    }
};

TEST_F(DbExtensionImpl, PlotSettingsGoToTheExtendedValidatorOnly)
{
    RecordingValidator extended;
    OdDbPlotSettingsValidator plain;
    OdDbPlotSettings settings;
    const auto all = [&](OdDbPlotSettingsValidator* pValidator) {
        return std::vector<OdResult>{
            m_hook.setPlotViewId(pValidator, &settings, OdDbObjectId()),
            m_hook.setPlotPaperSize(pValidator, &settings, 210, 297),
            m_hook.setMargins(pValidator, &settings, 1, 2, 3, 4),
            m_hook.setStyleSheet(pValidator, &settings, L"mono.ctb"),
        };
    };
    EXPECT_EQ(all(&extended), std::vector<OdResult>(4, eKeyNotFound)) << "its answers";
    EXPECT_EQ(extended.m_calls, QStringList({"view", "paper 210x297", "margins 1 2 3 4",
                                             "style mono.ctb"}));
    EXPECT_EQ(extended.m_pLastSettings, &settings);

    EXPECT_EQ(all(&plain), std::vector<OdResult>(4, eNotImplementedYet));
    EXPECT_EQ(all(nullptr), std::vector<OdResult>(4, eNotImplementedYet));
    double width = -1, height = -1;
    settings.getPlotPaperSize(width, height);
    EXPECT_EQ(width, 0.0) << "nothing changed";
    EXPECT_EQ(height, 0.0);
}

TEST_F(DbExtensionImpl, TheKitsPrintChangesLandInTheSettingsThroughTheExtendedValidator)
{
    OdDbPlotSettingsValidator2 extended;
    OdDbPlotSettings settings;
    EXPECT_EQ(extended.changePlotPaperSize(&settings, 420, 297), eOk);
    EXPECT_EQ(extended.changeMargins(&settings, 5, 6, 7, 8), eOk);
    EXPECT_EQ(extended.changePlotViewId(&settings, OdDbObjectId()), eNotImplementedYet);
    EXPECT_EQ(extended.changeStyleSheet(&settings, L"mono.ctb"), eNotImplementedYet);
    double width = 0, height = 0, left = 0, bottom = 0, right = 0, top = 0;
    settings.getPlotPaperSize(width, height);
    settings.getPlotPaperMargins(left, bottom, right, top);
    EXPECT_EQ(std::vector<double>({width, height, left, bottom, right, top}),
              std::vector<double>({420, 297, 5, 6, 7, 8}));

    OdDbPlotSettingsValidator plain;
    EXPECT_EQ(plain.changePlotPaperSize(&settings, 1, 1), eNotImplementedYet);
    settings.getPlotPaperSize(width, height);
    EXPECT_EQ(width, 420.0) << "a plain validator changes nothing";
}

TEST_F(DbExtensionImpl, PaperPropertiesAreTheKernels)
{
    OdDbPlotSettings settings;
    settings.setPlotPaperSize(210, 297);
    settings.setPlotPaperMargins(5, 6, 7, 8);
    settings.setPlotPaperUnits(OdDbPlotSettings::kMillimeters);
    OdArray<OdGePoint3d> printable, paper, expectedPrintable, expectedPaper;
    printable.push_back(OdGePoint3d(9, 9, 9));
    m_hook.GetPaperProperties(&settings, printable, paper);
    GetPaperProperties(&settings, expectedPrintable, expectedPaper);
    ASSERT_EQ(paper.size(), 4u);
    EXPECT_EQ(printable, expectedPrintable);
    EXPECT_EQ(paper, expectedPaper);
}

TEST_F(DbExtensionImpl, ADrawingShownNowhereHasNoView)
{
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    for (const bool bModel : {true, false}) {
        SCOPED_TRACE(bModel);
        EXPECT_TRUE(m_hook.GetGsView(pDb.get(), bModel).isNull());
        EXPECT_TRUE(m_hook.GetGsView(ForeignDatabase().get(), bModel).isNull());
        EXPECT_TRUE(m_hook.GetGsView(nullptr, bModel).isNull());
    }
}

TEST_F(DbExtensionImpl, TheEndOfAnUndoGroupWritesGroupOnTheCommandLine)
{
    TakeOutput();
    m_hook.OnUndoGroupBegin(nullptr);
    EXPECT_TRUE(TakeOutput().isEmpty());
    m_hook.OnUndoGroupEnd(NewDatabase().get());
    ASSERT_EQ(m_hub.m_output.size(), 1u);
    EXPECT_EQ(m_hub.m_output[0].text, QStringLiteral("GROUP"));
    EXPECT_FALSE(m_hub.m_output[0].bLine);
    EXPECT_EQ(m_hub.m_output[0].pDocument, nullptr);
}

// A model that records each highlight call and answers m_nAnswer.
class RecordingModel : public OdGsModel
{
public:
    int highlight(const OdDbFullSubentPath& path, OdUInt32 setStyle, OdUInt32 clearStyle) override
    {
        m_calls << QStringLiteral("path %1 set %2 clear %3")
                       .arg(path.subentId().index()).arg(setStyle).arg(clearStyle);
        return m_nAnswer;
    }
    int highlight(const OdRxObject* pObject, OdUInt32 setStyle, OdUInt32 clearStyle) override
    {
        m_calls << QStringLiteral("object%1 set %2 clear %3")
                       .arg(pObject == m_pExpected ? "" : " (another)").arg(setStyle).arg(clearStyle);
        return m_nAnswer;
    }
    int m_nAnswer = 7;
    const OdRxObject* m_pExpected = nullptr;
    QStringList m_calls;
};

class NodeIn : public OdGsNode
{
public:
    OdGsModel* model() const override { return m_pModel; }
    OdGsModel* m_pModel = nullptr;
};

TEST_F(DbExtensionImpl, HighlightGoesThroughTheModelOfTheObjectsNode)
{
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    const OdDbObjectPtr pObject = AddObject(pDb.get());
    OdStaticRxObject<RecordingModel> model;
    model.m_pExpected = pObject.get();
    OdStaticRxObject<NodeIn> node;

    EXPECT_EQ(m_hook.HighlightEntity(pObject.get(), true, nullptr), 0) << "no node";
    pObject->setGsNode(&node);
    EXPECT_EQ(m_hook.HighlightEntity(pObject.get(), true, nullptr), 0) << "no model";
    EXPECT_EQ(m_hook.HighlightEntity(nullptr, true, nullptr), 0);
    EXPECT_TRUE(model.m_calls.isEmpty());

    node.m_pModel = &model;
    const OdDbFullSubentPath path(pObject->objectId(), OdDbSubentId(OdDb::kEdgeSubentType, 3));
    EXPECT_EQ(m_hook.HighlightEntity(pObject.get(), true, nullptr), 7);
    EXPECT_EQ(m_hook.HighlightEntity(pObject.get(), false, nullptr), 7);
    EXPECT_EQ(m_hook.HighlightEntity(pObject.get(), true, &path), 7);
    EXPECT_EQ(m_hook.HighlightEntity(pObject.get(), false, &path), 7);
    EXPECT_EQ(model.m_calls, QStringList({"object set 2 clear 0", "object set 0 clear 2",
                                          "path 3 set 2 clear 0", "path 3 set 0 clear 2"}));
    pObject->setGsNode(nullptr);
}

TEST_F(DbExtensionImpl, AnEntitysOwnHighlightReachesTheModelThroughTheInstalledHook)
{
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    const OdDbLinePtr pLine = OdDbLine::createObject();
    OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject(OdDb::kForWrite).get())
        ->appendOdDbEntity(pLine.get());
    OdStaticRxObject<RecordingModel> model;
    model.m_pExpected = pLine.get();
    OdStaticRxObject<NodeIn> node;
    node.m_pModel = &model;
    pLine->setGsNode(&node);

    const OdDbFullSubentPath path(pLine->objectId(), OdDbSubentId(OdDb::kEdgeSubentType, 5));
    pLine->highlight();
    pLine->unhighlight(&path);
    EXPECT_EQ(model.m_calls, QStringList({"object set 2 clear 0", "path 5 set 0 clear 2"}));
    pLine->setGsNode(nullptr);
}

class GateDrawing : public CTqGsViewGate
{
public:
    OdUInt32 DrawableState() const override { return m_state; }
    OdUInt32 m_state = 0;
};

TEST_F(DbExtensionImpl, HighlightedWhenTheGatesDrawableCarriesAHighlightBit)
{
    OdStaticRxObject<GateDrawing> gate;
    const struct
    {
        OdUInt32 state;
        bool highlighted;
    } rows[] = {{0, false}, {1, false}, {2, true}, {4, true}, {8, true}, {16, false}, {1 | 8, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        gate.m_state = row.state;
        EXPECT_EQ(m_hook.IsHighlighted(&gate), row.highlighted);
    }
    EXPECT_FALSE(m_hook.IsHighlighted(nullptr));
    EXPECT_FALSE(m_hook.IsHighlighted(AddObject(NewDatabase().get()).get())) << "not a gate";
}

// A controller of the kit's kind that is not the program's.
class KitUndoController : public OdDbUndoController
{
public:
    void pushData(OdStreamBuf*, OdUInt32, OdUInt32) override { m_bData = true; }
    bool hasData() const override { return m_bData; }
    OdUInt32 popData(OdStreamBuf*) override { return 0; }
    OdRxIteratorPtr newRecordStackIterator() const override { return OdRxIteratorPtr(); }
    void clearData() override { m_bData = false; }
    bool m_bData = true;
};

// The program's kind of controller, holding records of the given sizes,
// newest first.
class ProgramUndoController : public CTqUndoController
{
public:
    void pushData(OdStreamBuf*, OdUInt32, OdUInt32) override {}
    bool hasData() const override { return !m_records.empty(); }
    OdUInt32 popData(OdStreamBuf*) override { return 0; }
    OdRxIteratorPtr newRecordStackIterator() const override { return OdRxIteratorPtr(); }
    void clearData() override { m_records.clear(); }
    void StoreData(const CTqString&, CTqDatabase*) override {}
    void LoadData(const CTqString&, CTqDatabase*) override {}
    const OdBinaryData& GetRecordData(OdUInt32 index) const override
    {
        static const OdBinaryData s_empty;
        return index < m_records.size() ? m_records[index] : s_empty;
    }
    OdUInt32 GetRecordCount() const override { return OdUInt32(m_records.size()); }

    std::vector<OdBinaryData> m_records;
};

TEST_F(DbExtensionImpl, UndoRecordsComeFromTheProgramsController)
{
    OdStaticRxObject<ProgramUndoController> program;
    program.m_records.resize(2);
    program.m_records[0].resize(5);
    program.m_records[1].resize(3);
    EXPECT_EQ(m_hook.GetRecordCount(&program), 2u);
    EXPECT_EQ(m_hook.GetRecordData(&program, 0).size(), 5u);
    EXPECT_EQ(m_hook.GetRecordData(&program, 1).size(), 3u);
    EXPECT_EQ(&m_hook.GetRecordData(&program, 1), &program.m_records[1]) << "its own record";

    OdStaticRxObject<KitUndoController> kits;
    EXPECT_EQ(m_hook.GetRecordCount(&kits), 0u);
    EXPECT_TRUE(m_hook.GetRecordData(&kits, 0).isEmpty());
}

TEST_F(DbExtensionImpl, AnEmptyInvertedBoundaryClearsTheOneBefore)
{
    const OdGePoint2d points[] = {OdGePoint2d(0, 0), OdGePoint2d(3, 0), OdGePoint2d(3, 2)};
    m_hook.SetBoundaryInverted(3, points);
    OdGePoint2dArray held;
    EXPECT_TRUE(m_hook.GetBoundaryInverted(held));
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[2], points[2]);

    m_hook.SetBoundaryInverted(0, points);
    EXPECT_FALSE(m_hook.GetBoundaryInverted(held));
    EXPECT_TRUE(held.isEmpty());
}

// Constraint utilities that record what they are asked and answer yes.
class RecordingConstraints : public CTqConstraintUtils, public CTqConstraintBlockParameters
{
public:
    bool DrawDimensionalConstraintIcon(const OdRxObject*, OdRxObject*) override
    {
        return note("icon");
    }
    bool IsConstrainedDimension(const OdRxObject*) override { return note("constrained"); }
    bool DrawDynamicConstraint(const OdRxObject*, OdRxObject*) override { return note("dynamic"); }
    void ConstraintAuditDatabase(OdDbDatabase*, OdDbAuditInfo*) override { note("audit"); }
    bool IsDynamicDimensionVisibleOnLoading(const OdRxObject*) override { return note("visible"); }
    CTqConstraintBlockParameters* GetBlockParameters() override
    {
        return m_bParameters ? this : nullptr;
    }
    OdResBufPtr GetParameter(const OdString& block, const OdString& parameter,
                             const OdGeMatrix3d&) override
    {
        note(QStringLiteral("get %1.%2").arg(block.toQString(), parameter.toQString()));
        return OdResBuf::newRb(OdResBuf::kRtDouble);
    }
    bool SetParameter(const OdString& block, const OdString& parameter, const OdResBuf*,
                      const OdGeMatrix3d&) override
    {
        return note(QStringLiteral("set %1.%2").arg(block.toQString(), parameter.toQString()));
    }
    bool EvaluateFromGripPoint(const OdString& name, const OdGePoint3d&) override
    {
        return note(QStringLiteral("grip ") + name.toQString());
    }

    bool m_bParameters = true;
    QStringList m_calls;

private:
    bool note(const QString& call)
    {
        m_calls << call;
        return true;
    }
};

TEST_F(DbExtensionImpl, ConstraintQuestionsGoToTheUtilitiesWhenThereAreAny)
{
    // Every question, with the answers joined: "1" for yes or a value.
    const auto ask = [this] {
        QString answers;
        const auto mark = [&answers](bool b) { answers += b ? '1' : '0'; };
        mark(m_hook.IsConstraintsEnabled());
        mark(m_hook.DrawDimensionalConstraintIcon(nullptr, nullptr));
        mark(m_hook.IsConstrainedDimension(nullptr));
        mark(m_hook.DrawDynamicConstraint(nullptr, nullptr));
        m_hook.ConstraintAuditDatabase(nullptr, nullptr);
        mark(m_hook.IsDynamicDimensionVisibleOnLoading(nullptr));
        mark(!m_hook.GetConstraintBlockParameter(L"DOOR", L"Width", OdGeMatrix3d()).isNull());
        mark(m_hook.SetConstraintBlockParameter(L"DOOR", L"Width", nullptr, OdGeMatrix3d()));
        mark(m_hook.EvaluateConstraintBlockParameterFromGripPoint(L"Width", OdGePoint3d()));
        return answers;
    };
    ASSERT_EQ(GetConstraintUtils(), nullptr);
    EXPECT_EQ(ask(), QStringLiteral("00000000"));

    RecordingConstraints utils;
    SetConstraintUtils(&utils);
    EXPECT_EQ(ask(), QStringLiteral("11111111"));
    EXPECT_EQ(utils.m_calls, QStringList({"icon", "constrained", "dynamic", "audit", "visible",
                                          "get DOOR.Width", "set DOOR.Width", "grip Width"}));

    utils.m_calls.clear();
    utils.m_bParameters = false;
    EXPECT_EQ(ask(), QStringLiteral("11111000")) << "no block parameters";
    EXPECT_EQ(utils.m_calls.size(), 5);
    SetConstraintUtils(nullptr);
}

class RecordingFilters : public CTqModificationFilterManager
{
public:
    void AddFilter(OdRxObject* pFilter) override { m_filters.push_back(pFilter); }
    void RemoveFilter(OdRxObject* pFilter) override
    {
        m_filters.erase(std::remove(m_filters.begin(), m_filters.end(), pFilter), m_filters.end());
    }
    bool FilterObjects(OdDbObjectIdArray& ids) override
    {
        if (ids.isEmpty())
            return false;
        ids.removeFirst();
        return true;
    }
    std::vector<OdRxObject*> m_filters;
};

TEST_F(DbExtensionImpl, ModificationFiltersGoToTheManagerWhenThereIsOne)
{
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    OdDbObjectIdArray ids;
    ids.push_back(AddObject(pDb.get())->objectId());
    ids.push_back(AddObject(pDb.get())->objectId());
    OdStaticRxObject<OdRxObject> filter;

    ASSERT_EQ(CTqModificationFilterManager::GetManager(), nullptr);
    m_hook.AddModificationFilter(&filter);
    EXPECT_FALSE(m_hook.ApplyModificationFilters(ids));
    EXPECT_EQ(ids.size(), 2u);

    RecordingFilters manager;
    CTqModificationFilterManager::SetManager(&manager);
    m_hook.AddModificationFilter(&filter);
    EXPECT_EQ(manager.m_filters, std::vector<OdRxObject*>{&filter});
    EXPECT_TRUE(m_hook.ApplyModificationFilters(ids));
    EXPECT_EQ(ids.size(), 1u);
    m_hook.RemoveModificationFilter(&filter);
    EXPECT_TRUE(manager.m_filters.empty());
    CTqModificationFilterManager::SetManager(nullptr);
}

} // namespace
