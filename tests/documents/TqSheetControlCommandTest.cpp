#include "support/TqBuiltInCommandsFixture.h"
#include "support/TqPrinters.h"

#include <commands/TqSendCommand.h>
#include <documents/TqDocumentImpl.h>
#include <documents/TqDocumentManagerImpl.h>

#include <kernel/TqPlotSettingsManager.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbLayoutEdits.h>
#include <kit/OdDbLine.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdWrFileBuf.h>

#include <QCoreApplication>

namespace {

// The sheet-control command as the sheet tabs send it: the command name,
// the option and its arguments, each one string of a raw chain into the
// document.
class TqSheetControlCommandTest : public TqBuiltInCommandsFixture
{
protected:
    void SetUp() override
    {
        TqBuiltInCommandsFixture::SetUp();
        m_pDocument = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
        ASSERT_NE(m_pDocument, nullptr);
        m_pDb = static_cast<OdDbDatabase*>(m_pDocument->baseDatabase());
        // A line on Layout1, for the copies and the undo to show.
        const OdDbLinePtr pLine = OdRxObjectImpl<OdDbLine>::createObject();
        pLine->setDatabaseDefaults(m_pDb);
        pLine->setEndPoint(OdGePoint3d(3.0, 4.0, 0.0));
        BlockOf("Layout1")->appendOdDbEntity(pLine.get());
        // Built before the test: nothing for U to take back.
        m_pDb->startUndoRecord();
        m_pDb->clearUndo();
        ASSERT_EQ(Tabs(), QStringList({"Layout1", "Layout2"}));
        TakeLines();
    }
    void TearDown() override
    {
        CTqPlotSettingsManager::SetManager(nullptr);
        TqBuiltInCommandsFixture::TearDown();
    }

    void Sheets(const QStringList& words) { Send(QStringList{"_.SHEET_CONTROL"} + words); }
    void Send(const QStringList& words) { SendWords(m_pDocument, words); }

    // The sheets' names in tab order.
    QStringList Tabs() const
    {
        QStringList names;
        for (const OdDbObjectId& id : oddbSheetLayoutsInTabOrder(m_pDb))
            names << m_pDb->layoutName(id).toQString();
        return names;
    }
    QString Current() const { return m_pDb->layoutName(m_pDb->currentLayoutId()).toQString(); }
    OdDbBlockTableRecordPtr BlockOf(const QString& sheet) const
    {
        const OdDbLayoutPtr pLayout =
            OdDbLayout::cast(m_pDb->findLayoutNamed(OdString(sheet)).openObject().get());
        return pLayout.isNull() ? OdDbBlockTableRecordPtr()
                                : OdDbBlockTableRecord::cast(
                                      pLayout->getBlockTableRecordId().openObject(OdDb::kForWrite).get());
    }
    int LiveEntities(const QString& sheet) const
    {
        int count = 0;
        for (const OdDbObjectId& id : BlockOf(sheet)->entityIds())
            count += id.isErased() ? 0 : 1;
        return count;
    }

    CTqDocumentImpl* m_pDocument = nullptr;
    OdDbDatabase* m_pDb = nullptr;
};

} // namespace

// Each option in turn on one drawing, as the tabs would send them.
TEST_F(TqSheetControlCommandTest, EachOptionChangesTheDrawingsLayouts)
{
    Sheets({"_NEW", "Plan"});
    EXPECT_EQ(Tabs(), QStringList({"Layout1", "Layout2", "Plan"}));
    EXPECT_EQ(LiveEntities("Plan"), 0);

    Sheets({"_COPY", "Layout1", "Layout1(1)", "2"});
    EXPECT_EQ(Tabs(), QStringList({"Layout1", "Layout1(1)", "Layout2", "Plan"}));
    EXPECT_EQ(LiveEntities("Layout1(1)"), 1);
    EXPECT_NE(BlockOf("Layout1(1)")->objectId(), BlockOf("Layout1")->objectId());

    Sheets({"_TABORDER", "Plan", "1"});
    EXPECT_EQ(Tabs(), QStringList({"Plan", "Layout1", "Layout1(1)", "Layout2"}));
    Sheets({"_TABORDER", "Plan", "4"});
    EXPECT_EQ(Tabs(), QStringList({"Layout1", "Layout1(1)", "Layout2", "Plan"}));

    Sheets({"_ACTIVATE", "Layout2"});
    EXPECT_EQ(Current(), "Layout2");
    EXPECT_FALSE(m_pDb->getTILEMODE());

    // Deleting the current sheet makes its right-hand neighbour current.
    Sheets({"_DELETE", "Layout2"});
    EXPECT_EQ(Tabs(), QStringList({"Layout1", "Layout1(1)", "Plan"}));
    EXPECT_EQ(Current(), "Plan");
    // The last one's neighbour is on its left.
    Sheets({"_DELETE", "Plan"});
    EXPECT_EQ(Current(), "Layout1(1)");

    Sheets({"_ACTIVATE", "model"});
    EXPECT_EQ(Current(), "Model");
    EXPECT_TRUE(m_pDb->getTILEMODE());
    EXPECT_EQ(TakeLines(), QStringList()) << "nothing refused";
}

// "_WITHCFGCOPY" copies as "_COPY" does, and the print configuration kept
// for the source apart from the drawing goes to the copy too; "_COPY"
// leaves it with the source.
TEST_F(TqSheetControlCommandTest, CopyWithConfigurationTakesTheKeptPrintConfigurationAlong)
{
    CTqPlotSettingsManager manager;
    CTqPlotSettingsManager::SetManager(&manager);
    manager.StoreSettings(m_pDb->findLayoutNamed(L"Layout1"), {{"paper", "A3"}});
    manager.SetActivePrintConfiguration(m_pDb->findLayoutNamed(L"Layout1"), CTqString(L"Plotter A3"));

    Sheets({"_COPY", "Layout1", "Plain", "3"});
    Sheets({"_WITHCFGCOPY", "Layout1", "Configured", "1"});

    EXPECT_EQ(Tabs(), QStringList({"Configured", "Layout1", "Layout2", "Plain"}));
    EXPECT_EQ(LiveEntities("Configured"), 1);
    EXPECT_FALSE(manager.HasSettings(m_pDb, CTqString(L"Plain")));
    EXPECT_EQ(manager.GetSettings(m_pDb, CTqString(L"Configured")).value("paper"), QVariant("A3"));
    EXPECT_EQ(manager.GetCloseCount(), 1);
    EXPECT_EQ(manager.GetActivePrintConfiguration(m_pDb->findLayoutNamed(L"Configured")),
              CTqString(L"Plotter A3"));
    EXPECT_TRUE(manager.GetActivePrintConfiguration(m_pDb->findLayoutNamed(L"Plain")).isEmpty());

    // A deleted sheet takes what was kept for it along: a new sheet of its
    // name starts without it.
    Sheets({"_DELETE", "Configured"});
    Sheets({"_NEW", "Configured"});
    EXPECT_FALSE(manager.HasSettings(m_pDb, CTqString(L"Configured")));
}

// "_TEMPLATE" asks for the template in the file dialog and copies its sheet
// of the new name, or else its first sheet.
TEST_F(TqSheetControlCommandTest, TemplateCopiesTheTemplatesSheetIntoTheDrawing)
{
    CTqDocumentImpl* pTemplateDocument =
        m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
    ASSERT_NE(pTemplateDocument, nullptr);
    OdDbDatabase* pTemplate = static_cast<OdDbDatabase*>(pTemplateDocument->baseDatabase());
    pTemplate->addLayout(L"Title");
    for (const OdChar* sheet : {L"Layout1", L"Title", L"Title"}) {
        const OdDbLinePtr pLine = OdRxObjectImpl<OdDbLine>::createObject();
        pLine->setDatabaseDefaults(pTemplate);
        const OdDbLayoutPtr pLayout = OdDbLayout::cast(pTemplate->findLayoutNamed(sheet).openObject().get());
        OdDbBlockTableRecord::cast(pLayout->getBlockTableRecordId().openObject(OdDb::kForWrite).get())
            ->appendOdDbEntity(pLine.get());
    }
    const QString path = Path("sheets.dxf");
    OdWrFileBufPtr pFile = OdWrFileBuf::createObject(OdString(path));
    pTemplate->writeFile(pFile.get(), OdDb::kDxf, OdDb::kDHL_CURRENT);
    pFile.release();

    AnswerFile(path);
    Sheets({"_TEMPLATE", "Title"});
    AnswerFile(path);
    Sheets({"_TEMPLATE", "Cover"});

    EXPECT_EQ(Tabs(), QStringList({"Layout1", "Layout2", "Title", "Cover"}));
    EXPECT_EQ(LiveEntities("Title"), 2) << "the template's sheet of that name";
    EXPECT_EQ(LiveEntities("Cover"), 1) << "the template's first sheet";
    EXPECT_EQ(TakeLines(), QStringList());
}

// What cannot be done is said, and the command changes nothing.
TEST_F(TqSheetControlCommandTest, RefusalsSayWhyAndChangeNothing)
{
    const QString missing = Path("missing.dxf");
    struct Row
    {
        const char* why;
        QStringList words;
        QString said;
        bool bAnswerFile = false;
    };
    const Row rows[] = {
        {"an unknown option", {"_RENAME"},
         "Unknown option \"_RENAME\"; the sheets were left as they were."},
        {"activate an unknown layout", {"_ACTIVATE", "Nowhere"},
         "No layout is named \"Nowhere\"; nothing was activated."},
        {"delete the model", {"_DELETE", "Model"}, "The model layout cannot be deleted."},
        {"delete an unknown layout", {"_DELETE", "Nowhere"},
         "No layout is named \"Nowhere\"; nothing was deleted."},
        {"a taken new name, letter case ignored", {"_NEW", "layout2"},
         "A layout is named \"layout2\" already; no sheet was made."},
        {"a name a layout cannot hold", {"_NEW", "A|B"}, "\"A|B\" cannot name a layout; no sheet was made."},
        {"copy the model", {"_COPY", "Model", "Model(1)", "1"}, "The model layout cannot be copied."},
        {"copy an unknown layout", {"_COPY", "Nowhere", "New", "1"},
         "No layout is named \"Nowhere\"; nothing was copied."},
        {"copy under a taken name", {"_COPY", "Layout1", "Layout2", "1"},
         "A layout is named \"Layout2\" already; no sheet was made."},
        {"copy to the model's place", {"_COPY", "Layout1", "New", "0"},
         "\"0\" is no tab position from 1 to 3; the sheets were left as they were."},
        {"copy past the end", {"_WITHCFGCOPY", "Layout1", "New", "4"},
         "\"4\" is no tab position from 1 to 3; the sheets were left as they were."},
        {"move the model", {"_TABORDER", "Model", "2"}, "The model layout cannot be moved."},
        {"move past the last sheet", {"_TABORDER", "Layout1", "3"},
         "\"3\" is no tab position from 1 to 2; the sheets were left as they were."},
        {"a position that is no number", {"_TABORDER", "Layout1", "first"},
         "\"first\" is no tab position from 1 to 2; the sheets were left as they were."},
        {"a template that is not there", {"_TEMPLATE", "Cover"},
         "The template \"" + missing + "\" was not found; no sheet was made.",
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        if (row.bAnswerFile)
            AnswerFile(missing);
        Sheets(row.words);
        EXPECT_EQ(TakeLines().join("\n").toStdString(), row.said.toStdString());
        EXPECT_EQ(Tabs(), QStringList({"Layout1", "Layout2"}));
        EXPECT_EQ(Current(), "Model");
        EXPECT_EQ(LiveEntities("Layout1"), 1);
    }
}

// A deletion and a copy are each one step for U. The program opens an undo
// group per command (its editor reactor, not assembled here): Step does.
TEST_F(TqSheetControlCommandTest, UndoBringsADeletedSheetBackAndTakesACopyAway)
{
    const auto step = [this](const QStringList& words) {
        m_pDb->startUndoRecord();
        Sheets(words);
    };
    const OdDbObjectId sheetId = m_pDb->findLayoutNamed(L"Layout1");
    step({"_ACTIVATE", "Layout1"});
    // The line, and what activating the sheet may have given it.
    const int entities = LiveEntities("Layout1");
    step({"_DELETE", "Layout1"});
    ASSERT_EQ(Tabs(), QStringList({"Layout2"}));
    ASSERT_EQ(Current(), "Layout2");

    m_pDb->startUndoRecord();
    Send({"_U"});
    EXPECT_EQ(Tabs(), QStringList({"Layout1", "Layout2"}));
    EXPECT_EQ(m_pDb->findLayoutNamed(L"Layout1"), sheetId);
    EXPECT_EQ(LiveEntities("Layout1"), entities);
    EXPECT_EQ(Current(), "Layout1") << "the deletion's own switch is undone too";

    step({"_COPY", "Layout1", "Layout1(1)", "1"});
    ASSERT_EQ(Tabs(), QStringList({"Layout1(1)", "Layout1", "Layout2"}));
    m_pDb->startUndoRecord();
    Send({"_U"});
    EXPECT_EQ(Tabs(), QStringList({"Layout1", "Layout2"}));
    EXPECT_TRUE(m_pDb->findLayoutNamed(L"Layout1(1)").isNull());
    EXPECT_EQ(Current(), "Layout1");
}
