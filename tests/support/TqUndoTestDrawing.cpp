#include "support/TqUndoTestDrawing.h"

#include <commands/TqBuiltInCommands.h>
#include <commands/TqCommandsHistoryImpl.h>
#include <commands/TqSendCommand.h>
#include <documents/TqUndoControllerImpl.h>
#include <documents/XeUndoControllerImpl.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdTimeStamp.h>

void TqUndoTestDrawing::SetUp()
{
    odSetClock([] { return OdInt64(1700000000000); });
    TqDocumentManagerFixture::SetUp();
    // At kit start the program registers its controllers with the kernel's
    // classes; a drawing's first undo step asks for one.
    CTqUndoController::rxInit();
    CTqUndoControllerImpl::rxInit();
    CXeUndoControllerImpl::rxInit();
    m_pContext = std::make_unique<CTqExecutionContextImpl>(CTqExecutionContext::kApplication);
    TqRegisterBuiltInCommands();
    odedEditor()->addReactor(&m_reactor);
    m_pDocument = Open();
}

void TqUndoTestDrawing::TearDown()
{
    // The drawings, with their controllers, go before the classes do.
    m_hub.m_pDocumentManager = nullptr;
    m_pManager.reset();
    m_pDocument = nullptr;
    odedEditor()->removeReactor(&m_reactor);
    TqUnregisterBuiltInCommands();
    CTqCommandsHistoryImpl::Destroy();
    m_pContext.reset();
    CXeUndoControllerImpl::rxUninit();
    CTqUndoControllerImpl::rxUninit();
    CTqUndoController::rxUninit();
    TqDocumentManagerFixture::TearDown();
    odResetClock();
}

void TqUndoTestDrawing::Type(const wchar_t* text)
{
    TqSendCommand(true, m_pDocument, nullptr, 1000, text, 5000);
}

OdDbDatabase* TqUndoTestDrawing::Db() const
{
    return static_cast<const CTqDocument*>(m_pDocument)->baseDatabase();
}

QStringList TqUndoTestDrawing::TakeOutput()
{
    return m_hub.TakeTexts();
}
