// Outlining a drawing of 100,000 entities, as the view does at every
// regeneration, against a floor measured in the same run:
// - floor: every entity of model space opened and its class checked, which
//   any outline of it pays first;
// - outline: every entity outlined at the default chord error (the drawing
//   seen close up) and at a coarse one (the whole drawing small on screen).
// The drawing is a realistic mix made by the kit: lines, circles, arcs,
// texts, closed polylines with a bulge and widths, hatches with a hole,
// splines and references of a small block.
#include <renderbase/TqEntityOutline.h>

#include <kit/OdDbArc.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHatch.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbSpline.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbText.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

OdRxSystemServices& services()
{
    static OdStaticRxObject<OdRxSystemServices> instance;
    return instance;
}

OdDbHostAppServices& host()
{
    static OdStaticRxObject<OdDbHostAppServices> instance;
    return instance;
}

OdDbEntityPtr MakeEntity(int i, double x, double y, const OdDbObjectId& blockId)
{
    switch (i % 20) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: {
        const OdDbLinePtr pLine = OdRxObjectImpl<OdDbLine>::createObject();
        pLine->setStartPoint(OdGePoint3d(x, y, 0.0));
        pLine->setEndPoint(OdGePoint3d(x + 20.0, y + 7.0, 0.0));
        return pLine;
    }
    case 8: case 9: case 10: {
        const OdDbCirclePtr pCircle = OdRxObjectImpl<OdDbCircle>::createObject();
        pCircle->setCenter(OdGePoint3d(x, y, 0.0));
        pCircle->setRadius(2.0 + i % 17);
        return pCircle;
    }
    case 11: case 12: {
        const OdDbArcPtr pArc = OdRxObjectImpl<OdDbArc>::createObject();
        pArc->setCenter(OdGePoint3d(x, y, 0.0));
        pArc->setRadius(2.0 + i % 13);
        pArc->setStartAngle(0.3);
        pArc->setEndAngle(2.5);
        return pArc;
    }
    case 13: case 14: {
        const OdDbTextPtr pText = OdRxObjectImpl<OdDbText>::createObject();
        pText->setPosition(OdGePoint3d(x, y, 0.0));
        pText->setHeight(2.5);
        pText->setTextString(OdString(L"label %%d ") + OdString(std::to_wstring(i)));
        return pText;
    }
    case 15: case 16: {
        const OdDbPolylinePtr pPolyline = OdRxObjectImpl<OdDbPolyline>::createObject();
        pPolyline->addVertexAt(0, OdGePoint2d(x, y), 0.5, 0.5, 0.5);
        pPolyline->addVertexAt(1, OdGePoint2d(x + 5, y), 0.0, 0.5, 0.5);
        pPolyline->addVertexAt(2, OdGePoint2d(x + 5, y + 5));
        pPolyline->addVertexAt(3, OdGePoint2d(x, y + 5));
        pPolyline->setClosed(true);
        return pPolyline;
    }
    case 17: {
        const OdDbHatchPtr pHatch = OdRxObjectImpl<OdDbHatch>::createObject();
        OdDbHatch::Loop outer;
        outer.type = OdDbHatch::kLoopPolyline | OdDbHatch::kLoopExternal;
        outer.vertices = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}};
        outer.bulges = {0.0, 0.4, 0.0, 0.0};
        OdDbHatch::Loop hole = outer;
        hole.type = OdDbHatch::kLoopPolyline;
        hole.vertices = {{x + 3, y + 3}, {x + 6, y + 3}, {x + 6, y + 6}, {x + 3, y + 6}};
        pHatch->appendLoop(outer);
        pHatch->appendLoop(hole);
        return pHatch;
    }
    case 18: {
        const OdDbSplinePtr pSpline = OdRxObjectImpl<OdDbSpline>::createObject();
        pSpline->setNurbsData(3, {{x, y, 0}, {x + 3, y + 8, 0}, {x + 9, y - 4, 0}, {x + 12, y + 2, 0}, {x + 15, y, 0}},
                              {}, {});
        return pSpline;
    }
    default: {
        const OdDbBlockReferencePtr pInsert = OdRxObjectImpl<OdDbBlockReference>::createObject();
        pInsert->setBlockTableRecord(blockId);
        pInsert->setPosition(OdGePoint3d(x, y, 0.0));
        return pInsert;
    }
    }
}

// The run's drawing, made once: entities spread over 10,000 by 10,000.
class CDrawing
{
public:
    static CDrawing& instance()
    {
        static CDrawing drawing;
        return drawing;
    }

    std::vector<OdDbObjectId> ids;

private:
    CDrawing()
    {
        odInitialize(&services());
        m_pDb = host().createDatabase();
        const OdDbSymbolTablePtr pBlocks =
            OdDbSymbolTable::cast(m_pDb->getBlockTableId().openObject().get());
        OdDbBlockTableRecordPtr pMark = OdRxObjectImpl<OdDbBlockTableRecord>::createObject();
        pMark->setName(L"MARK");
        const OdDbObjectId markId = pBlocks->add(pMark.get());
        const OdDbCirclePtr pCircle = OdRxObjectImpl<OdDbCircle>::createObject();
        pMark->appendOdDbEntity(pCircle.get());
        const OdDbLinePtr pLine = OdRxObjectImpl<OdDbLine>::createObject();
        pLine->setEndPoint(OdGePoint3d(1, 1, 0));
        pMark->appendOdDbEntity(pLine.get());

        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject().get());
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> coordinate(0.0, 1e4);
        for (int i = 0; i < 100000; ++i) {
            const OdDbEntityPtr pEntity = MakeEntity(i, coordinate(random), coordinate(random), markId);
            ids.push_back(pModel->appendOdDbEntity(pEntity.get()));
        }
    }

    OdDbDatabasePtr m_pDb;
};

void floor(benchmark::State& state)
{
    const std::vector<OdDbObjectId>& ids = CDrawing::instance().ids;
    for (auto _ : state) {
        std::size_t count = 0;
        for (const OdDbObjectId& id : ids)
            count += OdDbEntity::cast(id.openObject().get()).isNull() ? 0 : 1;
        benchmark::DoNotOptimize(count);
    }
    state.counters["entities"] = static_cast<double>(ids.size());
}

void outline(benchmark::State& state)
{
    const std::vector<OdDbObjectId>& ids = CDrawing::instance().ids;
    // The chord error in thousandths of a drawing unit.
    const double chordError = static_cast<double>(state.range(0)) / 1000.0;
    std::size_t points = 0;
    for (auto _ : state) {
        points = 0;
        for (const OdDbObjectId& id : ids) {
            const CTqEntityOutline outline = CTqEntityOutline::FromId(id, chordError);
            for (const CTqEntityOutline::Leaf& leaf : outline.Leaves()) {
                for (const CTqEntityOutline::Polyline& polyline : leaf.polylines)
                    points += polyline.points.size();
                for (const CTqEntityOutline::Area& area : leaf.areas) {
                    for (const auto& loop : area.loops)
                        points += loop.size();
                }
            }
        }
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = static_cast<double>(points);
}

} // namespace

BENCHMARK(floor)->Unit(benchmark::kMillisecond);
BENCHMARK(outline)->ArgName("chord_error_1e-3")->Arg(1)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
