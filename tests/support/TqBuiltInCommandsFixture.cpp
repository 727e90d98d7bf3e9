#include "support/TqBuiltInCommandsFixture.h"

#include <commands/TqBuiltInCommands.h>
#include <commands/TqCommandsHistoryImpl.h>
#include <commands/TqSendCommand.h>

#include <documents/TqDocumentManagerImpl.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdResBuf.h>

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

void TqBuiltInCommandsFixture::Run(CTqDocument* pDocument, const wchar_t* text)
{
    TqSendCommand(true, pDocument, nullptr, 1000, text, 5000);
    QCoreApplication::processEvents();
}

void TqBuiltInCommandsFixture::AnswerFile(const QString& path)
{
    CTqFakeSystemServices::FileAnswer answer;
    answer.status = 5100;
    answer.fileNames = {path};
    m_hub.m_fileAnswers.push_back(answer);
}

CTqDocumentImpl* TqBuiltInCommandsFixture::NewDrawing()
{
    return m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
}

OdDbDatabase* TqBuiltInCommandsFixture::DatabaseOf(CTqDocument* pDocument)
{
    return static_cast<OdDbDatabase*>(pDocument->baseDatabase());
}

std::vector<OdDbEntityPtr> TqBuiltInCommandsFixture::ModelEntities(OdDbDatabase* pDb)
{
    std::vector<OdDbEntityPtr> entities;
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().safeOpenObject().get());
    for (const OdDbObjectId& id : pModel->entityIds())
        if (!id.isErased())
            entities.push_back(OdDbEntity::cast(id.openObject().get()));
    return entities;
}

void TqBuiltInCommandsFixture::SendWords(CTqDocument* pDocument, const QStringList& words)
{
    OdResBufPtr pHead;
    OdResBufPtr pLast;
    for (const QString& word : words) {
        const OdResBufPtr pItem = OdResBuf::newRb(OdResBuf::kRtString);
        pItem->setString(OdString(word));
        if (pHead.isNull())
            pHead = pItem;
        else
            pLast->setNext(pItem.get());
        pLast = pItem;
    }
    TqSendCommand(true, pDocument, nullptr, pHead);
    QCoreApplication::processEvents();
}
