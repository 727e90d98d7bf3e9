#pragma once

#include "support/TqTestDocumentsHarness.h"

#include <documents/TqDatabaseImpl.h>
#include <documents/TqDocumentManagerImpl.h>
#include <services/CODASystemServices.h>
#include <services/TqHostAppServicesImpl.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqModule.h>

#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Writes down every notification it hears as "<name>:<document number>",
// in a log it may share with other reactors; a test can hook one
// notification to act from inside it.
class CTqTestDocumentReactor : public CTqDocumentManagerReactor
{
public:
    CTqTestDocumentReactor(QStringList* pLog, QString tag) : m_pLog(pLog), m_tag(tag) {}

    void DocumentCreateStarted(CTqDocument* pDocument) override;
    void DocumentCreated(CTqDocument* pDocument) override;
    void DocumentToBeDestroyed(CTqDocument* pDocument) override;
    void DocumentDestroyed(CTqDocument* pDocument, const CTqString& fileName) override;
    void DatabaseAttached(CTqDocument* pDocument) override;
    void DatabaseDetached(CTqDocument* pDocument) override;
    void DocumentToBeActivated(CTqDocument* pDocument) override;
    void DocumentToBeDeactivated(CTqDocument* pDocument) override;
    void DocumentActivated(CTqDocument* pDocument) override;
    void DocumentCreateCanceled(CTqDocument* pDocument) override;
    void DocumentBecameCurrent(CTqDocument* pDocument) override;
    void DocumentPreOpen(CTqDocument* pDocument, const CTqString& path, int codePage,
                         int openFlags) override;

    // Called after the notification of that name was written down.
    std::function<void(const QString& notification, CTqDocument* pDocument)> m_onNotification;

private:
    void Record(const char* notification, CTqDocument* pDocument);

    QStringList* m_pLog;
    QString m_tag;
};

using CTqRecordingReactor = OdStaticRxObject<CTqTestDocumentReactor>;

// An editor reactor that may veto the close of a drawing and writes down
// what it hears of closing.
class CTqTestCloseVetoReactor : public CTqEditorReactor
{
public:
    void beginClose(OdDbDatabase* pDb) override;
    void closeAborted(OdDbDatabase* pDb) override;

    bool m_bVeto = false;
    int m_nBeginClose = 0;
    int m_nCloseAborted = 0;
};

// The kit started with the program's database class and variables, host
// services on a fake hub whose document manager is a real one, and
// FILETABSTATE 0 unless a test sets it.
class TqDocumentManagerFixture : public ::testing::Test, protected CTqTestDocumentsHarness
{
public:
    // A document's number as text; "none" for null.
    static QString Tag(const CTqDocument* pDocument);

protected:
    void SetUp() override;
    void TearDown() override;

    QStringList m_log;
};
