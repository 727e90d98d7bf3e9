// The cost of replacing a profile-sized settings file by the in-memory tree
// (SyncWrite) and the tree by the file (SyncRead).
#include <settings/TqSettingsImpl.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kGroups = 50;
constexpr int kKeysPerGroup = 100;   // 5,000 keys in all

QStringList warnings()
{
    return {QStringLiteral("Warning!"),
            QStringLiteral("Manually altering this file can generate unpredictable behavior in "
                           "the application. You can lose customization and migration "
                           "functionality."),
            QStringLiteral("If you need to change information in the file, use the appropriate "
                           "commands and dialog boxes in the software.")};
}

// A mix like a grown profile's: mostly texts and numbers, some lists (folder
// lists, recent files), a few byte arrays (window and dock states).
void fill(CTqSettingsImpl& settings)
{
    for (int g = 0; g < kGroups; ++g) {
        const CTqString group(QStringLiteral("preferences_group_%1").arg(g));
        for (int k = 0; k < kKeysPerGroup; ++k) {
            const CTqString key(QStringLiteral("setting_%1").arg(k));
            switch (k % 10) {
            case 0:
            case 1:
            case 2:
            case 3:
                settings.Write<QString>(group, key,
                                        QStringLiteral("/home/user/Documents/Drawings/project "
                                                       "%1/sheet-%2.dwg")
                                            .arg(g)
                                            .arg(k));
                break;
            case 4:
            case 5:
                settings.Write<int>(group, key, g * 1000 + k);
                break;
            case 6:
                settings.Write<bool>(group, key, k % 3 == 0);
                break;
            case 7:
            case 8:
                settings.Write<double>(group, key, (g + 1) * 0.1 + k / 7.0);
                break;
            default:
                settings.Write<QVariant>(group, key,
                                         QVariantList{QStringLiteral("first entry"), k,
                                                      QStringLiteral("third entry"), 2.5});
                break;
            }
        }
        if (g % 10 == 0) {
            QByteArray state(4096, '\0');
            for (int i = 0; i < state.size(); ++i)
                state[i] = static_cast<char>((i * 31 + g) & 0xFF);
            settings.Write<QByteArray>(group, L"window_state", state);
        }
    }
}

struct BenchFolder
{
    BenchFolder() { CTqSettingsImpl::SetXmlWarningSource(&warnings); }
    ~BenchFolder() { CTqSettingsImpl::SetXmlWarningSource(nullptr); }
    QString PathOf(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    QTemporaryDir folder;
};

void BM_SettingsSyncWrite(benchmark::State& state)
{
    BenchFolder bench;
    CTqSettingsImpl settings(QSettings::UserScope, CTqString(bench.PathOf("profile.xml")), false);
    fill(settings);
    for (auto _ : state) {
        if (!settings.SyncWrite()) {
            state.SkipWithError(settings.LastError().toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_SettingsSyncWrite)->Unit(benchmark::kMillisecond);

void BM_SettingsSyncRead(benchmark::State& state)
{
    BenchFolder bench;
    const CTqString path(bench.PathOf("profile.xml"));
    {
        CTqSettingsImpl writer(QSettings::UserScope, path, false);
        fill(writer);
        if (!writer.SyncWrite()) {
            state.SkipWithError(writer.LastError().toStdString().c_str());
            return;
        }
    }
    CTqSettingsImpl settings(QSettings::UserScope, path, false);
    for (auto _ : state) {
        if (!settings.SyncRead()) {
            state.SkipWithError(settings.LastError().toStdString().c_str());
            break;
        }
    }
    state.counters["keys"] = static_cast<double>(settings.GetKeys(L"").size());
}
BENCHMARK(BM_SettingsSyncRead)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
