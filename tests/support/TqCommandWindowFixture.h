#pragma once

#include "support/TqCommandsFixture.h"
#include "support/TqFakeOneProfileManager.h"
#include "support/TestFolder.h"

#include <commands/TqExecutionContextImpl.h>
#include <settings/TqSystemFilesImpl.h>

#include <kernel/TqCommand.h>

#include <QStringList>

#include <memory>

class CTqCommandLine;
class CTqCommandWindow;
class CTqDocumentManagerReactor;
class CTqMainFrame;
class CTqMainWindowImpl;
class CTqOutputWindow;
class CTqPropertiesWindow;
class CTqStartupSwitches;
class QMainWindow;

// A program command that writes down each run in a log the test reads.
class CTqLoggedCommand : public CTqCommand
{
public:
    void Init(const OdString& group, const OdString& global, const OdString& local,
              QStringList* pLog)
    {
        m_group = group;
        m_global = global;
        m_local = local;
        m_pLog = pLog;
    }
    const OdString groupName() const override { return m_group; }
    const OdString globalName() const override { return m_global; }
    const OdString localName() const override { return m_local; }
    OdInt32 flags() const override { return m_flags; }
    void execute(OdEdCommandContext*) override
    {
        *m_pLog << m_local.toQString();
        if (m_onRun)
            m_onRun();
    }

    std::function<void()> m_onRun;
    OdInt32 m_flags = 0;

private:
    OdString m_group;
    OdString m_global;
    OdString m_local;
    QStringList* m_pLog = nullptr;
};

// The profile's files name a folder of the test's own for the alias file.
class CTqAliasFolderProfile : public CTqFakePreferencesOnlyProfile
{
public:
    CTqSystemFiles* GetSystemFiles() override { return &m_files; }
    CTqSystemFilesImpl m_files;
};

class CTqAliasFolderProfiles : public CTqFakeOneProfileManager
{
public:
    CTqProfile* ProfileGetCurrent() override { return &m_aliasProfile; }
    CTqAliasFolderProfile m_aliasProfile;
};

// The main window with its command window over one open, active drawing;
// the interface enabled (the window drops every text otherwise), the idle
// prompt "Command", the program's execution context, and the program
// commands LIMITS, LINETYPE, LIST and MOVE (the fixture's LINE and the
// others are plain kit commands, which completion does not offer). The
// alias file "alias.xml" in the test's folder holds LL and MV; the
// completion list starts empty in every test.
class TqCommandWindowFixture : public TqCommandsFixture
{
protected:
    static constexpr const OdChar* kProgramGroup = L"TQ_WINDOW_TEST_COMMANDS";

    // Out of line: a test need not see the main window's class.
    TqCommandWindowFixture();
    ~TqCommandWindowFixture() override;

    void SetUp() override;
    // Runs in SetUp just before the main window is built, for what the
    // window reads only once (the style and theme).
    virtual void BeforeMainWindow() {}
    void TearDown() override;

    CTqLoggedCommand* AddProgramCommand(const OdString& global, const OdString& local);
    // The history text of a document, one entry a line.
    static QStringList History(const CTqDocumentImpl* pDocument);
    // What the command line shows.
    QString LineText() const;
    QString LastPrompt() const;
    void WriteAliasFile(const QString& text);

    // The main window, as Qt and as the kernel see it; null once destroyed.
    QMainWindow* MainWindow() const;
    CTqMainFrame* MainFrame() const;
    // A new main window in place of the fixture's (or of none), and the
    // window destroyed early, as a test of the program's end wants it.
    void NewMainWindow();
    void DestroyMainWindow();
    // The input events the main window handed on to the active document.
    int MainWindowInputEvents() const;
    // The window's properties palette; null when it has none.
    CTqPropertiesWindow* PropertiesWindow() const;
    // A message from another start of the program, as the single-instance
    // port delivers it to the main window; bTaken says whether it was used.
    void HandleInstanceMessage(const QString& message, bool& bTaken);
    // Shows the main window as the program's start does with these switches.
    void ShowMainWindow(const CTqStartupSwitches& switches);
    // The application's own main frame: whether it has one, whether it is
    // the fixture's window, and making it the fixture's (or none).
    static bool HasApplicationMainFrame();
    bool IsApplicationMainFrame() const;
    void SetApplicationMainFrame(bool bFixturesWindow);

    TestFolder m_folder;
    bool m_bGuiWasEnabled = false;
    std::unique_ptr<CTqExecutionContextImpl> m_pContext;
    CTqAliasFolderProfiles m_profiles;
    std::unique_ptr<CTqMainWindowImpl> m_pMainWindow;
    CTqCommandWindow* m_pWindow = nullptr;
    CTqCommandLine* m_pLine = nullptr;
    CTqOutputWindow* m_pOutput = nullptr;
    QStringList m_runs;

private:
    // As the program's hub does, the document windows follow the documents;
    // the drawings open before a main window is built are placed in it as
    // it comes.
    void PlaceOpenDrawings();
    std::unique_ptr<CTqDocumentManagerReactor> m_pWindowsReactor;
};
