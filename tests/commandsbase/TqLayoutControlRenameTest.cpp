#include "support/TqPrinters.h"
#include "support/TqTestKitSession.h"
#include "support/TqTestModalAnswers.h"

#include <commandsbase/TqLayoutControl.h>

#include <kernel/TqPlotSettingsManager.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLayout.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace {

// Writes down the rename notices it hears, as "before old>new" and
// "after old>new".
class RenameListener : public OdDbLayoutManagerReactor
{
public:
    void layoutToBeRenamed(const OdString& oldName, const OdString& newName,
                           const OdDbObjectId&) override
    {
        heard << QStringLiteral("before %1>%2").arg(oldName.toQString(), newName.toQString());
    }
    void layoutRenamed(const OdString& oldName, const OdString& newName,
                       const OdDbObjectId& layoutId) override
    {
        heard << QStringLiteral("after %1>%2").arg(oldName.toQString(), newName.toQString());
        // Told after the change: the layout already answers to its new name.
        nameWhenTold = layoutId.database()->layoutName(layoutId).toQString();
    }
    QStringList heard;
    QString nameWhenTold;
};

// A drawing with the layouts Model, Layout1 and Layout2 on a host whose
// layout reactors are listened to.
class LayoutRename : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kit.Start(&m_services);
        m_pDb = m_host.createDatabase();
        m_host.layoutManager()->addReactor(&m_listener);
        m_layout1 = m_pDb->findLayoutNamed(L"Layout1");
        ASSERT_FALSE(m_layout1.isNull());
        ASSERT_FALSE(m_pDb->findLayoutNamed(L"Layout2").isNull());
    }
    void TearDown() override
    {
        m_host.layoutManager()->removeReactor(&m_listener);
        m_pDb.release();
        m_kit.Stop();
    }

    // The layout names by the layouts themselves and by the dictionary's
    // keys, "layout/key" each, in the dictionary's order.
    QStringList names() const
    {
        QStringList result;
        const OdDbDictionaryPtr pLayouts =
            OdDbDictionary::cast(m_pDb->getLayoutDictionaryId(false).openObject().get());
        for (OdDbDictionaryIteratorPtr pIt = pLayouts->newIterator(); !pIt->done(); pIt->next()) {
            const OdDbLayoutPtr pLayout = OdDbLayout::cast(pIt->objectId().openObject().get());
            if (!pLayout.isNull())
                result << pLayout->getLayoutName().toQString() + "/" + pIt->name().toQString();
        }
        return result;
    }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdStaticRxObject<RenameListener> m_listener;
    OdDbDatabasePtr m_pDb;
    OdDbObjectId m_layout1;
};

TEST_F(LayoutRename, RenamesLayoutAndKeyAsOneUndoStepAndTellsTheReactors)
{
    // A change just before, in the group still open, stays when the rename
    // is undone.
    m_pDb->addLayout(L"Extra");
    const QStringList before = names();
    ASSERT_EQ(before,
              QStringList({"Model/Model", "Layout1/Layout1", "Layout2/Layout2", "Extra/Extra"}));

    ASSERT_TRUE(CTqLayoutControl::Rename(m_pDb.get(), L"layout1", L"Ground floor"));
    EXPECT_EQ(names(), QStringList({"Model/Model", "Ground floor/Ground floor", "Layout2/Layout2",
                                    "Extra/Extra"}));
    EXPECT_EQ(m_pDb->findLayoutNamed(L"GROUND FLOOR"), m_layout1);
    EXPECT_TRUE(m_pDb->findLayoutNamed(L"Layout1").isNull());
    EXPECT_EQ(m_listener.heard,
              QStringList({"before Layout1>Ground floor", "after Layout1>Ground floor"}));
    EXPECT_EQ(m_listener.nameWhenTold, "Ground floor");

    m_pDb->undo();
    EXPECT_EQ(names(), before);
    EXPECT_EQ(m_pDb->findLayoutNamed(L"Layout1"), m_layout1);
    m_pDb->redo();
    EXPECT_EQ(m_pDb->findLayoutNamed(L"Ground floor"), m_layout1);
}

TEST_F(LayoutRename, ANewSpellingOfItsOwnNameIsARenameAndTheSameNameChangesNothing)
{
    ASSERT_TRUE(CTqLayoutControl::Rename(m_pDb.get(), L"Layout1", L"LAYOUT1"));
    EXPECT_EQ(names()[1], "LAYOUT1/LAYOUT1");

    m_listener.heard.clear();
    EXPECT_TRUE(CTqLayoutControl::Rename(m_pDb.get(), L"layout1", L"LAYOUT1"));
    EXPECT_TRUE(m_listener.heard.isEmpty());
    // The unchanged name left no undo step: undo takes back the new spelling.
    m_pDb->undo();
    EXPECT_EQ(names()[1], "Layout1/Layout1");
}

TEST_F(LayoutRename, RefusesWithAMessageAndChangesNothing)
{
    struct Case
    {
        const wchar_t* oldName;
        QString newName;
        QString message;
    };
    const Case cases[] = {
        {L"Layout1", "", "cannot be empty"},
        {L"Layout1", "layout2", "already exists"},
        {L"Layout1", "Model", "reserved"},
        {L"Layout1", "mODEL", "reserved"},
        {L"Layout1", "A/B", "not a valid sheet name"},
        {L"Layout1", "A*", "not a valid sheet name"},
        {L"Layout1", "A`B", "not a valid sheet name"},
        {L"Layout1", "Tab\there", "not a valid sheet name"},
        {L"Layout1", " Padded", "not a valid sheet name"},
        {L"Layout1", "Padded ", "not a valid sheet name"},
        {L"Layout1", QString(256, 'x'), "not a valid sheet name"},
        {L"Model", "Plan", "Model tab cannot be renamed"},
        {L"Nowhere", "Plan", "no sheet named \"Nowhere\""},
    };
    const QStringList before = names();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newName.toStdString());
        CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, "Rename Sheet", c.message);
        EXPECT_FALSE(CTqLayoutControl::Rename(m_pDb.get(), c.oldName, OdString(c.newName)));
        CTqTestModalAnswers::ExpectAllAnswersUsed();
        EXPECT_EQ(names(), before);
    }
    EXPECT_TRUE(m_listener.heard.isEmpty());
    EXPECT_FALSE(m_pDb->hasUndo());

    // The longest name and every other character are accepted.
    EXPECT_TRUE(CTqLayoutControl::Rename(m_pDb.get(), L"Layout1", OdString(QString(255, 'x'))));
    EXPECT_TRUE(CTqLayoutControl::Rename(m_pDb.get(), L"Layout2", L"Plan (A) - 1.0 & 'B' [\u00e9]"));

    // No drawing: refused without a word.
    EXPECT_FALSE(CTqLayoutControl::Rename(nullptr, L"Layout1", L"Plan"));
}

TEST_F(LayoutRename, TheCarryOverSwitchDecidesWhetherTheActiveConfigurationStays)
{
    CTqPlotSettingsManager manager;
    CTqPlotSettingsManager::SetManager(&manager);
    EXPECT_TRUE(manager.IsCarryOverActiveConfiguration());
    manager.SetActivePrintConfiguration(m_layout1, L"A3 colour");

    ASSERT_TRUE(CTqLayoutControl::Rename(m_pDb.get(), L"Layout1", L"Plan"));
    EXPECT_EQ(manager.GetActivePrintConfiguration(m_layout1), CTqString(L"A3 colour"));

    manager.SetCarryOverActiveConfiguration(false);
    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, "Rename Sheet", "already exists");
    EXPECT_FALSE(CTqLayoutControl::Rename(m_pDb.get(), L"Plan", L"Layout2"));
    EXPECT_EQ(manager.GetActivePrintConfiguration(m_layout1), CTqString(L"A3 colour"))
        << "a refused rename drops nothing";
    ASSERT_TRUE(CTqLayoutControl::Rename(m_pDb.get(), L"Plan", L"Elevation"));
    EXPECT_TRUE(manager.GetActivePrintConfiguration(m_layout1).isEmpty());
}

} // namespace
