#include "support/TqBuiltInCommandsFixture.h"

#include <commands/TqSendCommand.h>
#include <documents/TqDatabaseImpl.h>
#include <documents/TqDocumentImpl.h>
#include <documents/TqDocumentManagerImpl.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbViewport.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <functional>

// The drawing's modified flags (DBMOD) as its changes set them, and the
// question closing asks by them: 4 for a header variable however it is
// set, 1 for an object added, changed or erased, 8 besides for a viewport.
namespace {

class TqDocumentModifiedTest : public TqBuiltInCommandsFixture
{
protected:
    static CTqDatabaseImpl* DatabaseOf(CTqDocument* pDocument)
    {
        return pDocument ? static_cast<CTqDatabaseImpl*>(pDocument->baseDatabase()) : nullptr;
    }

    static OdDbObjectId Append(const OdDbObjectId& blockId, OdDbEntity* pEntity)
    {
        const OdDbBlockTableRecordPtr pBlock = blockId.safeOpenObject(OdDb::kForWrite);
        return pBlock->appendOdDbEntity(pEntity);
    }

    static OdDbObjectId AddLine(CTqDatabaseImpl* pDb)
    {
        const OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setEndPoint(OdGePoint3d(3.0, 4.0, 0.0));
        return Append(pDb->getModelSpaceId(), pLine.get());
    }

    // Whether CLOSE in the document asks to save it. A question is
    // cancelled and the drawing stays open; without one the drawing closes.
    bool CloseAsks(CTqDocument* pDocument)
    {
        const std::size_t boxes = m_hub.m_boxes.size();
        m_hub.m_answers.push_back(kCancel);
        Run(pDocument, L"_CLOSE\n");
        const bool bAsked = m_hub.m_boxes.size() > boxes;
        if (bAsked) {
            EXPECT_TRUE(m_hub.m_boxes.back().contains("Save changes to "))
                << m_hub.m_boxes.back().toStdString();
        } else {
            m_hub.m_answers.pop_back();
        }
        return bAsked;
    }

    int OpenCount() const { return m_pManager->GetDocumentCount(); }

    static constexpr int kCancel = 2;
    static constexpr int kNo = 7;
};

using Change = std::function<void(CTqDocument* pDocument, CTqDatabaseImpl* pDb)>;

struct ChangeRow
{
    const char* why;
    Change prepare;   // made before DBMOD is cleared; may be empty
    Change change;
    short dbmod;
    bool bLisp = false;
};

} // namespace

// Each row on a new drawing: the change gives its bits, and closing then
// asks; the answer no closes the drawing unsaved.
TEST_F(TqDocumentModifiedTest, EachChangeSetsItsBitsAndClosingAsks)
{
    const ChangeRow rows[] = {
        {"SETVAR", {},
         [this](CTqDocument* pDoc, CTqDatabaseImpl*) { Run(pDoc, L"_SETVAR\nTEXTSIZE\n7\n"); },
         4},
        {"a variable name typed as a command", {},
         [this](CTqDocument* pDoc, CTqDatabaseImpl*) { Run(pDoc, L"TEXTSIZE\n7\n"); }, 4},
        {"LISP setvar", {},
         [this](CTqDocument* pDoc, CTqDatabaseImpl*) {
             Run(pDoc, L"(setvar \"TEXTSIZE\" 7)\n");
         },
         4, true},
        {"the kit's typed setter", {},
         [](CTqDocument*, CTqDatabaseImpl* pDb) { pDb->setMEASUREMENT(OdDb::kMetric); }, 4},
        {"a header value set by name in the kit", {},
         [](CTqDocument*, CTqDatabaseImpl* pDb) {
             const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtDouble);
             pValue->setDouble(7.0);
             pDb->setHeaderValue(L"TEXTSIZE", pValue.get());
         },
         4},
        {"the program's typed setter of a drawing variable", {},
         [](CTqDocument*, CTqDatabaseImpl* pDb) { pDb->setCIRCLERAD(3.0); }, 4},
        {"a variable kept in the drawing's dictionaries changes its dictionary", {},
         [this](CTqDocument* pDoc, CTqDatabaseImpl*) {
             Run(pDoc, L"_SETVAR\nNUDGEOFFSET\n5\n");
         },
         1},
        {"an entity added changes its block", {},
         [](CTqDocument*, CTqDatabaseImpl* pDb) { AddLine(pDb); }, 1},
        {"an entity changed",
         [](CTqDocument*, CTqDatabaseImpl* pDb) { AddLine(pDb); },
         [](CTqDocument*, CTqDatabaseImpl* pDb) {
             const OdDbObjectId id = OdDbBlockTableRecordPtr(
                 pDb->getModelSpaceId().safeOpenObject())->entityIds().back();
             OdDbLinePtr(id.safeOpenObject(OdDb::kForWrite))->setEndPoint(OdGePoint3d(1, 1, 0));
         },
         1},
        {"an entity erased",
         [](CTqDocument*, CTqDatabaseImpl* pDb) { AddLine(pDb); },
         [](CTqDocument*, CTqDatabaseImpl* pDb) {
             const OdDbObjectId id = OdDbBlockTableRecordPtr(
                 pDb->getModelSpaceId().safeOpenObject())->entityIds().back();
             id.safeOpenObject(OdDb::kForWrite)->erase(true);
         },
         1},
        {"a layer made", {},
         [](CTqDocument*, CTqDatabaseImpl* pDb) {
             const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
             pLayer->setName(L"Walls");
             OdDbSymbolTablePtr(pDb->getLayerTableId().safeOpenObject(OdDb::kForWrite))
                 ->add(pLayer.get());
         },
         1},
        {"a viewport entity changed sets its bit and the object bit",
         [](CTqDocument*, CTqDatabaseImpl* pDb) {
             const OdDbViewportPtr pViewport = OdDbViewport::createObject();
             Append(pDb->getPaperSpaceId(), pViewport.get());
         },
         [](CTqDocument*, CTqDatabaseImpl* pDb) {
             const OdDbObjectId id = OdDbBlockTableRecordPtr(
                 pDb->getPaperSpaceId().safeOpenObject())->entityIds().back();
             OdDbViewportPtr(id.safeOpenObject(OdDb::kForWrite))->setWidth(20.0);
         },
         1 | 8},
        {"the bits of several changes add up", {},
         [this](CTqDocument* pDoc, CTqDatabaseImpl* pDb) {
             AddLine(pDb);
             Run(pDoc, L"_SETVAR\nTEXTSIZE\n7\n");
             AddLine(pDb);
         },
         1 | 4},
    };
    for (const ChangeRow& row : rows) {
        SCOPED_TRACE(row.why);
        // The LISP engine is a module beside the program, not in every build.
        if (row.bLisp && !m_pLISPModule)
            continue;
        CTqDocumentImpl* pDocument =
            m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
        ASSERT_NE(pDocument, nullptr);
        CTqDatabaseImpl* pDb = DatabaseOf(pDocument);
        EXPECT_EQ(pDb->getDBMOD(), 0) << "a new drawing is unchanged";
        if (row.prepare) {
            row.prepare(pDocument, pDb);
            pDb->setDBMOD(0);
        }

        row.change(pDocument, pDb);

        EXPECT_EQ(pDb->getDBMOD(), row.dbmod);
        EXPECT_TRUE(CloseAsks(pDocument));
        ASSERT_EQ(OpenCount(), 1);
        m_hub.m_answers.push_back(kNo);
        Run(pDocument, L"_CLOSE\n");
        ASSERT_EQ(OpenCount(), 0);
    }
}

// Restarting the user timer, as every activation of a drawing does, is
// no change of the drawing: closing it asks nothing.
TEST_F(TqDocumentModifiedTest, RestartingTheUserTimerLeavesTheDrawingUnchanged)
{
    CTqDocumentImpl* pDocument = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
    ASSERT_NE(pDocument, nullptr);
    CTqDatabaseImpl* pDb = DatabaseOf(pDocument);
    ASSERT_EQ(pDb->getDBMOD(), 0);

    // A change made before keeps its bits.
    CTqDocumentImpl* pChanged = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
    ASSERT_NE(pChanged, nullptr);
    AddLine(DatabaseOf(pChanged));
    pChanged->ResetTime();
    EXPECT_EQ(DatabaseOf(pChanged)->getDBMOD(), 1);
    m_hub.m_answers.push_back(kNo);
    Run(pChanged, L"_CLOSE\n");
    ASSERT_EQ(OpenCount(), 1);

    m_pManager->SetActiveDocument(static_cast<CTqDocument*>(pDocument));
    pDocument->ResetTime();
    EXPECT_EQ(pDb->getDBMOD(), 0);
    EXPECT_FALSE(CloseAsks(pDocument));
}

// QSAVE, SAVE and SAVEAS each leave the drawing unchanged, a save that
// fails leaves it changed, and a drawing opened is unchanged: closing it
// asks nothing.
TEST_F(TqDocumentModifiedTest, OnlyASuccessfulSaveClearsTheFlags)
{
    CTqDocumentImpl* pDocument = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
    ASSERT_NE(pDocument, nullptr);
    CTqDatabaseImpl* pDb = DatabaseOf(pDocument);
    Run(pDocument, L"_SETVAR\nTEXTSIZE\n7\n");
    ASSERT_EQ(pDb->getDBMOD(), 4);

    // The stand-in kit cannot write DWG: the save fails and says so.
    AnswerFile(Path("plan.dwg"));
    Run(pDocument, L"_SAVEAS\n");
    EXPECT_FALSE(QFileInfo::exists(Path("plan.dwg")));
    EXPECT_EQ(pDb->getDBMOD(), 4);

    struct Save
    {
        const wchar_t* command;
        const char* file;   // the name the save asks for; null: it asks none
        const wchar_t* change;
    };
    const Save saves[] = {
        {L"_QSAVE\n", "plan.dxf", L"_SETVAR\nTEXTSIZE\n8\n"},
        {L"_QSAVE\n", nullptr, L"_SETVAR\nTEXTSIZE\n9\n"},
        {L"_SAVE\n", "other.dxf", L"_SETVAR\nTEXTSIZE\n10\n"},
        {L"_SAVEAS\n", "last.dxf", nullptr},
    };
    for (const Save& save : saves) {
        SCOPED_TRACE(QString::fromWCharArray(save.command).trimmed().toStdString());
        if (save.file)
            AnswerFile(Path(save.file));
        Run(pDocument, save.command);
        EXPECT_EQ(pDb->getDBMOD(), 0);
        if (save.change) {
            Run(pDocument, save.change);
            EXPECT_EQ(pDb->getDBMOD(), 4);
        }
    }
    ASSERT_TRUE(QFileInfo(Path("last.dxf")).isFile());
    EXPECT_FALSE(CloseAsks(pDocument));
    EXPECT_EQ(OpenCount(), 0);

    AnswerFile(Path("last.dxf"));
    Run(nullptr, L"_OPEN\n");
    ASSERT_EQ(OpenCount(), 1);
    CTqDocument* pOpened = m_pManager->GetActiveDocument();
    EXPECT_EQ(DatabaseOf(pOpened)->getDBMOD(), 0);
    EXPECT_FALSE(CloseAsks(pOpened));
    EXPECT_EQ(OpenCount(), 0);
}
