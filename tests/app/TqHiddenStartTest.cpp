#include "TqProgramSandbox.h"
#include "support/TqCommandWindowFixture.h"
#include "support/TqSettingsFile.h"

#include <app/TqStartup.h>
#include <mainwindow/TqStartupSwitches.h>
#include <settings/TqTypedSettings.h>

#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <QWidget>

#include <memory>

namespace {

QStringList visibleTopLevelWidgets()
{
    QStringList shown;
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (pWidget->isVisible())
            shown << pWidget->metaObject()->className();
    }
    return shown;
}

} // namespace

// The program started as a user starts it, with a screen, up to the moment
// its first drawing is open: a start shows its main window; a hidden start
// shows no window at all. Without a screen the main window is shown as
// ever, but nobody can see it: nothing is painted.
TEST(PlandrelHiddenStart, AHiddenStartShowsNoWindowAStartItsMainWindow)
{
    struct Row
    {
        const char* why;
        QStringList switches;
        const char* visible;
        const char* painted;
        bool bScreen;
    };
    const Row rows[] = {
        {"a start", {}, "visible: CTqMainWindowImpl", "painted: CTqMainWindowImpl", true},
        {"a hidden start", {"-h"}, "visible: none", "painted: none", true},
        {"a job without a screen", {"-b", "job.scr"}, nullptr, "painted: none", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Sandbox sandbox;
        sandbox.Write("job.scr", {"(princ)"});
        QProcess process;
        process.setProcessEnvironment(row.bScreen ? sandbox.ScreenEnvironment()
                                                  : sandbox.Environment());
        process.setWorkingDirectory(sandbox.Path("work"));
        process.start(QStringLiteral(TQ_TEST_BIN_DIR "/TqRunDriver"),
                      QStringList{"W"} + row.switches);
        const ProgramRun run = Sandbox::Finish(process);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QStringList lines = run.OutLines();
        EXPECT_TRUE(lines.contains(row.painted)) << run.out.toStdString();
        EXPECT_EQ(lines.back(), "exit 0") << run.out.toStdString();
        if (!row.visible)
            continue;   // a job ends with its script, before its drawing is looked at
        EXPECT_TRUE(lines.contains("drawing: yes")) << run.out.toStdString();
        EXPECT_TRUE(lines.contains(row.visible)) << run.out.toStdString();
    }
}

// The end of the start on the program's main window, with a screen, and
// the current profile's settings read from a file of the test's own.
class TqShowMainWindowTest : public TqCommandWindowFixture
{
protected:
    void SetUp() override
    {
        TqCommandWindowFixture::SetUp();
        m_pSettingsBefore = TqCurrentSettings();
    }

    void TearDown() override
    {
        TqSetCurrentSettings(m_pSettingsBefore);
        MainWindow()->hide();
        TqCommandWindowFixture::TearDown();
    }

    // The current settings as a start reads them from their file, holding
    // the geometry given, or none when it is empty.
    void StartWithSavedGeometry(const QByteArray& geometry)
    {
        const std::unique_ptr<CTqTypedSettings> pSaved =
            TqNewSettingsFile(m_folder.filePath(QStringLiteral("settings.xml")));
        if (!geometry.isEmpty())
            pSaved->Write(CTqString(L"window"), CTqString(L"geometry"), geometry);
        m_pSettings = TqReloadedSettings(*pSaved);
        TqSetCurrentSettings(m_pSettings.get());
    }

    // The geometry of a window as the user left it: normal, 640 by 480.
    static QByteArray LeftGeometry()
    {
        QMainWindow left;
        left.setGeometry(30, 40, 640, 480);
        return left.saveGeometry();
    }

    static std::unique_ptr<CTqStartupSwitches> Switches(const QStringList& arguments)
    {
        int argc = static_cast<int>(arguments.size()) + 1;
        return std::make_unique<CTqStartupSwitches>(argc, nullptr,
                                                    QStringList{"Plandrel"} + arguments);
    }

    CTqTypedSettings* m_pSettingsBefore = nullptr;
    std::unique_ptr<CTqTypedSettings> m_pSettings;
};

// Without a saved geometry the window comes up maximised; with one it comes
// up as the user left it; a hidden start shows it in neither case, and
// shows nothing else either.
TEST_F(TqShowMainWindowTest, TheSavedGeometryDecidesHowAStartShowsTheWindow)
{
    const QByteArray left = LeftGeometry();
    struct Row
    {
        const char* why;
        QStringList switches;
        bool bSaved;
        bool bVisible;
        bool bMaximized;
    };
    const Row rows[] = {
        {"no saved geometry", {}, false, true, true},
        {"a saved geometry", {}, true, true, false},
        {"hidden, no saved geometry", {"-h"}, false, false, false},
        {"hidden, a saved geometry", {"-h"}, true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        MainWindow()->hide();
        MainWindow()->setWindowState(Qt::WindowNoState);
        StartWithSavedGeometry(row.bSaved ? left : QByteArray());
        EXPECT_EQ(TqSavedMainWindowGeometry(), row.bSaved ? left : QByteArray());

        ShowMainWindow(*Switches(row.switches));
        EXPECT_EQ(MainWindow()->isVisible(), row.bVisible);
        EXPECT_EQ(MainWindow()->isMaximized(), row.bMaximized);
        if (row.bVisible && row.bSaved) {
            EXPECT_EQ(MainWindow()->size(), QSize(640, 480));
        }
        if (!row.bVisible) {
            EXPECT_EQ(visibleTopLevelWidgets(), QStringList());
        }
    }
}
