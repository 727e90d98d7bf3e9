#include "support/TqCommandWindowFixture.h"

#include <commands/TqCommandLine.h>
#include <commands/TqCommandWindow.h>
#include <commands/TqCommandsHistoryImpl.h>
#include <commands/TqOutputWindow.h>
#include <app/TqApplication.h>
#include <app/TqStartup.h>
#include <mainwindow/TqMainWindowImpl.h>
#include <services/TqDocumentManagerReactorImpl.h>

#include <commandsbase/TqAutocompleteHandler.h>

#include <kernel/TqTestUtils.h>

#include <kit/OdEdCommandStack.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <QFile>
#include <QTextDocument>

TqCommandWindowFixture::TqCommandWindowFixture() = default;

TqCommandWindowFixture::~TqCommandWindowFixture() = default;

void TqCommandWindowFixture::SetUp()
{
    TqCommandsFixture::SetUp();
    ASSERT_TRUE(m_folder.isValid());
    m_bGuiWasEnabled = CTqTestUtils::IsGUIEnabled();
    CTqTestUtils::SetGUIEnabled(true);
    m_pContext = std::make_unique<CTqExecutionContextImpl>(CTqExecutionContext::kApplication);
    m_pHost->setCMDLNTEXT(L"Command");
    m_profiles.m_aliasProfile.m_files.SetAliasPath(CTqString(m_folder.path()));
    m_hub.m_pProfileManager = &m_profiles;
    WriteAliasFile(QStringLiteral("<aliases><record alias=\"ll\" command=\"LIST\"/>"
                                  "<record alias=\"Mv\" command=\"MOVE\"/></aliases>"));
    AddProgramCommand(L"_LIMITS", L"LIMITS");
    AddProgramCommand(L"_LINETYPE", L"LINETYPE");
    AddProgramCommand(L"_LIST", L"LIST");
    AddProgramCommand(L"_MOVE", L"MOVE");
    CTqCommandLine::ResetCompletion();

    BeforeMainWindow();
    m_pWindowsReactor = std::make_unique<OdStaticRxObject<CTqDocumentManagerReactorImpl>>();
    m_pManager->AddReactor(m_pWindowsReactor.get());
    m_pMainWindow = std::make_unique<CTqMainWindowImpl>();
    PlaceOpenDrawings();
    m_pWindow = m_pMainWindow->GetCommandWindow();
    m_pLine = m_pWindow->GetCommandLine();
    m_pOutput = m_pWindow->GetCommandOutputWindow();
    // The autocomplete list would take Tab and the arrows from the line
    // whenever it shows; the tests that want it make it again.
    CTqAutocompleteHandler::destroy();
}

void TqCommandWindowFixture::TearDown()
{
    m_pMainWindow.reset();
    if (m_pWindowsReactor && m_pManager)
        m_pManager->RemoveReactor(m_pWindowsReactor.get());
    m_pWindowsReactor.reset();
    CTqAutocompleteHandler::destroy();
    CTqCommandLine::ResetCompletion();
    odedRegCmds()->removeGroup(kProgramGroup);
    m_hub.m_pProfileManager = nullptr;
    m_pContext.reset();
    CTqTestUtils::SetGUIEnabled(m_bGuiWasEnabled);
    TqCommandsFixture::TearDown();
}

CTqLoggedCommand* TqCommandWindowFixture::AddProgramCommand(const OdString& global,
                                                            const OdString& local)
{
    OdSmartPtr<CTqLoggedCommand> pCommand = OdRxObjectImpl<CTqLoggedCommand>::createObject();
    pCommand->Init(kProgramGroup, global, local, &m_runs);
    odedRegCmds()->addCommand(pCommand);
    return pCommand.get();
}

QStringList TqCommandWindowFixture::History(const CTqDocumentImpl* pDocument)
{
    const QString text = pDocument->GetOutputContent()->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QString TqCommandWindowFixture::LineText() const
{
    return m_pLine->toPlainText();
}

QString TqCommandWindowFixture::LastPrompt() const
{
    return m_pHost->getLASTPROMPT().toQString();
}

void TqCommandWindowFixture::WriteAliasFile(const QString& text)
{
    QFile file(m_folder.filePath(QStringLiteral("alias.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

QMainWindow* TqCommandWindowFixture::MainWindow() const
{
    return m_pMainWindow.get();
}

CTqMainFrame* TqCommandWindowFixture::MainFrame() const
{
    return m_pMainWindow.get();
}

void TqCommandWindowFixture::NewMainWindow()
{
    m_pMainWindow = std::make_unique<CTqMainWindowImpl>();
    PlaceOpenDrawings();
}

void TqCommandWindowFixture::PlaceOpenDrawings()
{
    if (!m_pWindowsReactor || !m_pManager)
        return;
    for (unsigned short i = 0; i < m_pManager->GetDocumentCount(); ++i)
        m_pWindowsReactor->DocumentCreated(m_pManager->GetDocumentByIndex(i));
    if (CTqDocument* pActive = m_pManager->GetActiveDocument())
        m_pWindowsReactor->DocumentActivated(pActive);
}

void TqCommandWindowFixture::DestroyMainWindow()
{
    m_pMainWindow.reset();
}

int TqCommandWindowFixture::MainWindowInputEvents() const
{
    return m_pMainWindow->GetInputEventCount();
}

CTqPropertiesWindow* TqCommandWindowFixture::PropertiesWindow() const
{
    return m_pMainWindow->GetPropertiesWindow();
}

void TqCommandWindowFixture::HandleInstanceMessage(const QString& message, bool& bTaken)
{
    m_pMainWindow->handleMessage(message, bTaken);
}

void TqCommandWindowFixture::ShowMainWindow(const CTqStartupSwitches& switches)
{
    TqShowMainWindow(m_pMainWindow.get(), switches);
}

bool TqCommandWindowFixture::HasApplicationMainFrame()
{
    return CTqApplication::GetMainFrameImpl() != nullptr;
}

bool TqCommandWindowFixture::IsApplicationMainFrame() const
{
    return CTqApplication::GetMainFrameImpl() == m_pMainWindow.get();
}

void TqCommandWindowFixture::SetApplicationMainFrame(bool bFixturesWindow)
{
    CTqApplication::SetMainFrameImpl(bFixturesWindow ? m_pMainWindow.get() : nullptr);
}
