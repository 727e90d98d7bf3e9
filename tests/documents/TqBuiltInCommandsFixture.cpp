#include "TqBuiltInCommandsFixture.h"

#include <commands/TqBuiltInCommands.h>
#include <commands/TqCommandsHistoryImpl.h>

#include <QCoreApplication>

void TqBuiltInCommandsFixture::SetUp()
{
    TqDocumentManagerFixture::SetUp();
    ASSERT_TRUE(m_dir.isValid());
    m_pContext = std::make_unique<CTqExecutionContextImpl>(CTqExecutionContext::kApplication);
    TqRegisterBuiltInCommands();
}

void TqBuiltInCommandsFixture::TearDown()
{
    // Closes asked for by the commands are carried out first.
    QCoreApplication::processEvents();
    m_pManager->Destroy();
    TqUnregisterBuiltInCommands();
    CTqCommandsHistoryImpl::Destroy();
    m_pContext.reset();
    TqDocumentManagerFixture::TearDown();
}
