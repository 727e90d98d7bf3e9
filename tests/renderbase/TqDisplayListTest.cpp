#include "TqSelectionDrawing.h"
#include "TqViewPaintDrawing.h"

#include <renderbase/TqDisplayList.h>
#include <renderbase/TqViewWidget.h>

#include <kit/OdDbBlockReference.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLine.h>

#include <functional>
#include <vector>

// Each entity is measured once; a change measures again only what it
// touches: the entity changed or added, or every entity when a block
// definition changes (a sheet's entities are none of the view's). Reading changes nothing, nor does a layer's change,
// which only resolves the pens again. Entries keep the drawing's order.
TEST_F(SelectionDrawing, DisplayListMeasuresOnlyWhatChanged)
{
    CTqDisplayList list(m_pDb.get());
    struct Step
    {
        const char* what;
        std::function<void()> change;
        int measured;   // -1: every entity
        double minX;    // of the extents after it
        double maxX;
    };
    OdDbObjectId addedId;
    const std::vector<Step> steps = {
        {"the first question", [] {}, -1, 0, 97},
        {"nothing changed", [] {}, 0, 0, 97},
        {"an object only read", [this] { m_ids.at("L").openObject(); }, 0, 0, 97},
        {"an entity added",
         [&] {
             OdDbLinePtr pLine = OdDbLine::createObject();
             pLine->setEndPoint(OdGePoint3d(500, 0, 0));
             addedId = Add(pLine.get());
         },
         1, 0, 500},
        {"an entity moved",
         [this] {
             OdDbLinePtr pLine = OdDbLine::cast(m_ids.at("L").openObject(OdDb::kForWrite).get());
             pLine->setStartPoint(OdGePoint3d(-500, 0, 0));
         },
         1, -500, 500},
        {"an entity erased", [&] { addedId.openObject(OdDb::kForWrite)->erase(); }, 0, -500, 97},
        {"a layer turned off",
         [this] {
             OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::cast(
                 AddLayer(L"OFF").openObject(OdDb::kForWrite).get());
             pLayer->setIsOff(true);
         },
         0, -500, 97},
        {"an entity added to a sheet",
         [this] {
             OdDbLinePtr pLine = OdDbLine::createObject();
             pLine->setEndPoint(OdGePoint3d(900, 0, 0));
             Add(pLine.get(), m_pDb->getPaperSpaceId());
         },
         0, -500, 97},
        // R places nothing now: the text T ends the drawing.
        {"an entity in a block changed",
         [this] { m_ids.at("N").openObject(OdDb::kForWrite)->erase(); }, -1, -500, 73},
        {"nothing since", [] {}, 0, -500, 73},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int before = list.GetMeasureCount();
        step.change();
        const OdGeExtents2d extents = list.Extents();
        const int all = static_cast<int>(list.Entries().size());
        EXPECT_EQ(list.GetMeasureCount() - before, step.measured < 0 ? all : step.measured);
        ASSERT_TRUE(extents.isValidExtents());
        EXPECT_NEAR(extents.minPoint().x, step.minX, 0.01);
        EXPECT_NEAR(extents.maxPoint().x, step.maxX, step.maxX == 73 ? 1.0 : 0.01);
    }
    std::vector<OdDbObjectId> order;
    for (const CTqDisplayList::Entry& entry : list.Entries())
        order.push_back(entry.id);
    const std::vector<OdDbObjectId> expected = {m_ids["L"], m_ids["A"], m_ids["C"], m_ids["P"],
                                                m_ids["T"], m_ids["R"], m_ids["L2"]};
    EXPECT_EQ(order, expected);

    CTqDisplayList none(nullptr);
    EXPECT_FALSE(none.Extents().isValidExtents());
    EXPECT_TRUE(none.Entries().empty());
}

// A list watches its drawing while it lives and no longer: lists made and
// dropped one after another (a view for each layout shown) leave nothing
// behind that the drawing's later changes would reach.
TEST_F(SelectionDrawing, ADisplayListStopsWatchingWhenItGoes)
{
    const int before = CTqDisplayList::GetWatcherCount();
    for (int i = 0; i < 3; ++i) {
        CTqDisplayList list(m_pDb.get());
        EXPECT_TRUE(list.Extents().isValidExtents());
        EXPECT_EQ(CTqDisplayList::GetWatcherCount(), before + 1);
    }
    EXPECT_EQ(CTqDisplayList::GetWatcherCount(), before);
}

// Each leaf of a block takes its pen through the references that place it,
// however many leaves share them: on layer 0 the outer reference's layer,
// by block the colour of the reference nearest it, or its own colour. A
// finer outline, as a zoom builds, keeps them.
TEST_F(PaintedView, LeavesOfABlockTakeTheirPensThroughTheirOwnReferences)
{
    const auto colour = [](const OdDbObjectId& id, OdInt16 index) {
        OdDbEntity::cast(id.openObject(OdDb::kForWrite).get())->setColorIndex(index);
    };
    const OdDbObjectId cyanId = AddLayer(L"CYAN", 4);
    const OdDbObjectId innerId = AddBlock(L"INNER");
    colour(AddLine(innerId), OdDbEntity::kColorByBlock);
    const OdDbObjectId outerId = AddBlock(L"OUTER");
    AddLine(outerId);   // on layer 0, by layer
    OdDbBlockReferencePtr pInner = OdDbBlockReference::createObject();
    pInner->setBlockTableRecord(innerId);
    colour(Add(pInner.get(), outerId), 5);
    colour(AddLine(outerId), 2);
    colour(AddLine(outerId), OdDbEntity::kColorByBlock);
    const OdDbObjectId referenceId = AddReference(outerId);
    colour(referenceId, 6);
    OdDbEntity::cast(referenceId.openObject(OdDb::kForWrite).get())->setLayer(cyanId);

    CTqDisplayList list(m_pDb.get());
    list.Sync();
    ASSERT_EQ(list.Entries().size(), 1u);
    CTqDisplayList::Entry& entry = list.Entries().front();
    const std::vector<QRgb> expected = {qRgb(0, 255, 255), qRgb(0, 0, 255), qRgb(255, 255, 0),
                                        qRgb(255, 0, 255)};
    for (double chordError : {0.1, 0.001}) {
        SCOPED_TRACE(chordError);
        list.EnsureOutline(entry, chordError);
        std::vector<QRgb> colours;
        for (const CTqDisplayList::Pen& pen : entry.leafPens)
            colours.push_back(pen.rgb | 0xff000000u);
        EXPECT_EQ(colours, expected);
    }
}
