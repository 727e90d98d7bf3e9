// By-name reads and writes of system variables as scripts and the extension
// interface make them: one application-wide variable (PICKBOX, kept by the
// host services and mirrored into the kit's field) and one per-drawing
// variable (CIRCLERAD). Every write changes the value, so it is announced to
// an editor reactor and recorded in the active drawing's undo. Then a whole
// profile's variables saved into and loaded from its settings, as on every
// switch of profile.
#include "support/TqFakeDocument.h"
#include "support/TqFakeDocumentManager.h"
#include "support/TqFakeSystemServices.h"

#include <documents/TqDatabaseImpl.h>
#include <services/CODASystemServices.h>
#include <services/TqHostAppServicesImpl.h>
#include <settings/TqSettingsImpl.h>
#include <sysvars/TqVariableImpl.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdEditorImpl.h>
#include <kit/OdEditorReactor.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Undo groups of this many changes are dropped between timed runs, so the
// undo history does not grow through the whole benchmark.
constexpr int kChangesPerUndoGroup = 4096;

// The kit started with the host services and every variable registered, one
// drawing open and active.
class Program
{
public:
    Program()
    {
        odInitialize(&m_kitServices);
        CTqDatabase::rxInit();
        CTqDatabaseImpl::rxInit();
        CTqDatabaseReactor::rxInit();
        m_pHost = OdRxObjectImpl<CTqHostAppServicesImpl>::createObject();
        m_hub.m_pHostAppServices = m_pHost.get();
        m_hub.m_pDocumentManager = &m_documents;
        SetTqSystemServices(&m_hub);
        CTqVariableImpl::Initialize();
        m_pDb = m_pHost->createDatabase(true, OdDb::kMetric);
        m_document.m_pDatabase = m_pDb.get();
        m_documents.m_pActiveDocument = &m_document;
        odedEditor()->addReactor(&m_listener);
    }

    ~Program()
    {
        odedEditor()->removeReactor(&m_listener);
        m_pDb.release();
        SetTqSystemServices(nullptr);
        m_pHost.release();
        CTqDatabaseReactor::rxUninit();
        CTqDatabaseImpl::rxUninit();
        CTqDatabase::rxUninit();
        odUninitialize();
    }

    OdDbDatabase& Db() { return *m_pDb; }
    CTqHostAppServicesImpl& Host() { return *m_pHost; }

private:
    OdRxObjectImpl<CODASystemServices> m_kitServices;
    CTqFakeSystemServices m_hub;
    CTqFakeDocumentManager m_documents;
    OdStaticRxObject<CTqFakeDocument> m_document;
    OdStaticRxObject<OdEditorReactor> m_listener;
    OdSmartPtr<CTqHostAppServicesImpl> m_pHost;
    OdDbDatabasePtr m_pDb;
};

void ReadByName(benchmark::State& state, const OdChar* name)
{
    Program program;
    const OdString variable(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(program.Db().getSysVar(variable));
}

void WriteByName(benchmark::State& state, const OdChar* name, int restype, double first,
                 double second)
{
    Program program;
    const OdString variable(name);
    OdResBufPtr values[2] = {OdResBuf::newRb(restype), OdResBuf::newRb(restype)};
    if (restype == OdResBuf::kRtDouble) {
        values[0]->setDouble(first);
        values[1]->setDouble(second);
    } else {
        values[0]->setInt16(static_cast<OdInt16>(first));
        values[1]->setInt16(static_cast<OdInt16>(second));
    }
    int nChanges = 0;
    for (auto _ : state) {
        program.Db().setSysVar(variable, values[nChanges & 1].get());
        if (++nChanges % kChangesPerUndoGroup == 0) {
            state.PauseTiming();
            program.Db().clearUndo();
            state.ResumeTiming();
        }
    }
}

void BM_ReadProgramWideByName(benchmark::State& state)
{
    ReadByName(state, L"PICKBOX");
}
BENCHMARK(BM_ReadProgramWideByName);

void BM_ReadPerDrawingByName(benchmark::State& state)
{
    ReadByName(state, L"CIRCLERAD");
}
BENCHMARK(BM_ReadPerDrawingByName);

void BM_WriteProgramWideByName(benchmark::State& state)
{
    WriteByName(state, L"PICKBOX", OdResBuf::kRtInt16, 4, 5);
}
BENCHMARK(BM_WriteProgramWideByName);

void BM_WritePerDrawingByName(benchmark::State& state)
{
    WriteByName(state, L"CIRCLERAD", OdResBuf::kRtDouble, 1.0, 2.0);
}
BENCHMARK(BM_WritePerDrawingByName);

// Profile settings in memory only: the benchmarks never write the file.
std::unique_ptr<CTqSettingsImpl> ProfileSettings(const QTemporaryDir& folder)
{
    return std::make_unique<CTqSettingsImpl>(
        QSettings::UserScope, CTqString(folder.filePath(QStringLiteral("profile.xml"))), false);
}

void BM_SaveAllVariables(benchmark::State& state)
{
    Program program;
    QTemporaryDir folder;
    const std::unique_ptr<CTqSettingsImpl> pSettings = ProfileSettings(folder);
    for (auto _ : state)
        program.Host().SaveVariables(pSettings.get());
}
BENCHMARK(BM_SaveAllVariables);

// Loads what was saved, so the kit-declared setters find their values
// unchanged: the cost of a load itself, without announcements.
void BM_LoadAllVariables(benchmark::State& state)
{
    Program program;
    QTemporaryDir folder;
    const std::unique_ptr<CTqSettingsImpl> pSettings = ProfileSettings(folder);
    program.Host().SaveVariables(pSettings.get());
    for (auto _ : state)
        program.Host().LoadVariables(pSettings.get());
}
BENCHMARK(BM_LoadAllVariables);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
