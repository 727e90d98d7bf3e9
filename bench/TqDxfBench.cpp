// Opening and saving a DXF drawing of 100,000 entities with the kit's DXF
// reader and writer: bytes per second of the file and entities per second;
// recovering a file of 40,000 lines each with a colour that is no number.
#include <kit/OdDbAuditInfo.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbText.h>
#include <kit/OdFileBuf.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdWrFileBuf.h>

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

constexpr int kEntities = 100000;
constexpr int kBadValues = 40000;

// The kit started once for the whole run, with a drawing of kEntities lines,
// circles and texts saved as ASCII and as binary DXF.
struct Fixture
{
    Fixture()
    {
        odInitialize(&services);
        if (!dir.isValid())
            throw std::runtime_error("no temporary folder");
        ascii = dir.filePath(QStringLiteral("bench.dxf"));
        binary = dir.filePath(QStringLiteral("bench_binary.dxf"));
        OdDbDatabasePtr pDb = host.createDatabase();
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
        for (int i = 0; i < kEntities; ++i) {
            const double x = i * 0.731;
            const double y = (i % 977) * 1.37;
            switch (i % 3) {
            case 0: {
                const OdDbLinePtr pLine = OdRxObjectImpl<OdDbLine>::createObject();
                pLine->setStartPoint(OdGePoint3d(x, y, 0.0));
                pLine->setEndPoint(OdGePoint3d(x + 10.0 / 3.0, y - 1.25, 0.0));
                pModel->appendOdDbEntity(pLine.get());
                break;
            }
            case 1: {
                const OdDbCirclePtr pCircle = OdRxObjectImpl<OdDbCircle>::createObject();
                pCircle->setCenter(OdGePoint3d(x, y, 0.0));
                pCircle->setRadius(1.0 + (i % 17) / 7.0);
                pModel->appendOdDbEntity(pCircle.get());
                break;
            }
            default: {
                const OdDbTextPtr pText = OdRxObjectImpl<OdDbText>::createObject();
                pText->setPosition(OdGePoint3d(x, y, 0.0));
                pText->setTextString(OdString(L"label ") + OdString(std::to_wstring(i)));
                pModel->appendOdDbEntity(pText.get());
                break;
            }
            }
        }
        save(pDb.get(), ascii, OdDb::kDxf);
        save(pDb.get(), binary, OdDb::kDxb);
        pDrawing = host.readFile(OdString(ascii));

        damaged = dir.filePath(QStringLiteral("damaged.dxf"));
        QFile file(damaged);
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the damaged file");
        file.write("0\nSECTION\n2\nENTITIES\n");
        for (int i = 0; i < kBadValues; ++i) {
            file.write("0\nLINE\n100\nAcDbEntity\n8\n0\n62\nred\n100\nAcDbLine\n"
                       "10\n0.0\n20\n0.0\n30\n0.0\n11\n1.0\n21\n1.0\n31\n0.0\n");
        }
        file.write("0\nENDSEC\n0\nEOF\n");
    }

    static void save(OdDbDatabase* pDb, const QString& path, OdDb::SaveType type)
    {
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(path));
        pDb->writeFile(pBuf.get(), type, OdDb::kDHL_CURRENT, false, 16);
    }

    OdStaticRxObject<OdRxSystemServices> services;
    OdStaticRxObject<OdDbHostAppServices> host;
    QTemporaryDir dir;
    QString ascii;
    QString binary;
    QString damaged;             // kBadValues lines, each with a colour that is no number
    OdDbDatabasePtr pDrawing;    // the ASCII file as read, saved by the save benchmarks
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

void open(benchmark::State& state, bool binaryFile)
{
    Fixture& f = fixture();
    const QString& path = binaryFile ? f.binary : f.ascii;
    const OdString name(path);
    for (auto _ : state) {
        OdDbDatabasePtr pDb = f.host.readFile(name);
        benchmark::DoNotOptimize(pDb.get());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    state.SetItemsProcessed(state.iterations() * kEntities);
}

void save(benchmark::State& state, bool binaryFile)
{
    Fixture& f = fixture();
    const QString path = f.dir.filePath(binaryFile ? QStringLiteral("out.dxb") : QStringLiteral("out.dxf"));
    for (auto _ : state)
        Fixture::save(f.pDrawing.get(), path, binaryFile ? OdDb::kDxb : OdDb::kDxf);
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    state.SetItemsProcessed(state.iterations() * kEntities);
}

// A drawing made in memory saves through every object's own groups, not
// as read.
void saveMade(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString path = f.dir.filePath(QStringLiteral("made.dxf"));
    OdDbDatabasePtr pMade = f.host.readFile(OdString(f.ascii));
    // Marks every entity changed, so none is written back as read.
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pMade->getModelSpaceId().openObject().get());
    for (const OdDbObjectId& id : pModel->entityIds())
        id.openObject()->assertWriteEnabled(false, true);
    for (auto _ : state)
        Fixture::save(pMade.get(), path, OdDb::kDxf);
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    state.SetItemsProcessed(state.iterations() * kEntities);
}

// Each bad value is reported with its line: the time grows with the file,
// not with the square of the damage.
void recoverBadValues(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        const OdFileBufPtr pIn = OdRxObjectImpl<OdFileBuf>::createObject();
        if (!pIn->open(OdString(f.damaged), Oda::kFileRead, Oda::kShareDenyNo, Oda::kOpenExisting))
            throw std::runtime_error("cannot open the damaged file");
        OdDbAuditInfo audit;
        OdDbDatabasePtr pDb = f.host.recoverFile(pIn.get(), &audit);
        benchmark::DoNotOptimize(pDb.get());
    }
    state.SetItemsProcessed(state.iterations() * kBadValues);
}

} // namespace

BENCHMARK_CAPTURE(open, ascii, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open, binary, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(save, ascii_as_read, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(save, binary_as_read, true)->Unit(benchmark::kMillisecond);
BENCHMARK(saveMade)->Unit(benchmark::kMillisecond);
BENCHMARK(recoverBadValues)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
