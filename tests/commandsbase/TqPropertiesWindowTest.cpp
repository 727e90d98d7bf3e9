#include "support/TqFakeDocument.h"
#include "support/TqFakeDocumentManager.h"
#include "support/TqFakeSystemServices.h"
#include "support/TqTestKitSession.h"

#include <commandsbase/TqPropertiesWindow.h>

#include <kernel/TqCustomPropertiesWidget.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTreeWidget>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<QString, QString>>;

// A command's widget for the palette, owned by the test as a command owns
// its own.
class CLabelWidget : public CTqCustomPropertiesWidget
{
public:
    CLabelWidget() : m_pLabel(new QLabel(QStringLiteral("Custom"))) {}
    ~CLabelWidget() override { delete m_pLabel.data(); }
    QWidget* GetWidget() override { return m_pLabel; }

    QPointer<QLabel> m_pLabel;
};

// A drawing with four lines, active in the hub's document manager; the
// palette reads the selection the test sets.
//   plain: layer "0", colour 1, linetype ByLayer
//   wall:  layer "Walls", colour 1, linetype ByLayer
//   red:   layer "Walls", true colour 255,0,0, linetype Continuous
//   gone:  layer "Walls", erased after it was selected
class PropertiesOfTheSelection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kit.Start(&m_services);
        m_pDb = m_host.createDatabase();
        m_document.m_pDatabase = m_pDb.get();
        m_manager.m_pActiveDocument = &m_document;
        m_hub.m_pDocumentManager = &m_manager;
        SetTqSystemServices(&m_hub);

        OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
        pLayer->setName(OD_T("Walls"));
        OdDbSymbolTable::cast(m_pDb->getLayerTableId().openObject().get())->add(pLayer.get());

        m_plain = AddLine(OD_T("0"), 1, OD_T("ByLayer"));
        m_wall = AddLine(OD_T("Walls"), 1, OD_T("ByLayer"));
        m_red = AddLine(OD_T("Walls"), 1, OD_T("Continuous"));
        OdDbEntity::cast(m_red.openObject(OdDb::kForWrite).get())->setTrueColor(0xFF0000);
        m_gone = AddLine(OD_T("Walls"), 3, OD_T("ByLayer"));
        m_gone.openObject(OdDb::kForWrite)->erase();

        m_pPalette = std::make_unique<CTqPropertiesWindow>();
        m_pPalette->SetSelectionReader([this](CTqDocument* pDocument) {
            EXPECT_EQ(pDocument, &m_document);
            return m_selection;
        });
    }

    void TearDown() override
    {
        m_pPalette.reset();
        SetTqSystemServices(nullptr);
        m_pDb.release();
        m_kit.Stop();
    }

    OdDbObjectId AddLine(const OdChar* layer, OdInt16 color, const OdChar* linetype)
    {
        OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setEndPoint(OdGePoint3d(10, 0, 0));
        const OdDbObjectId id = OdDbBlockTableRecord::cast(
            m_pDb->getModelSpaceId().openObject().get())->appendOdDbEntity(pLine.get());
        pLine->setLayer(OdString(layer));
        pLine->setColorIndex(color);
        pLine->setLinetype(OdString(linetype));
        return id;
    }

    Rows Shown() const
    {
        Rows rows;
        QTreeWidget* pList = m_pPalette->GetPropertyList();
        for (int i = 0; i < pList->topLevelItemCount(); ++i)
            rows.emplace_back(pList->topLevelItem(i)->text(0), pList->topLevelItem(i)->text(1));
        return rows;
    }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdDbDatabasePtr m_pDb;
    OdStaticRxObject<CTqFakeDocument> m_document;
    CTqFakeDocumentManager m_manager;
    CTqFakeSystemServices m_hub;
    std::unique_ptr<CTqPropertiesWindow> m_pPalette;
    std::vector<OdDbObjectId> m_selection;
    OdDbObjectId m_plain, m_wall, m_red, m_gone;
};

const QString kVaries = QStringLiteral("*VARIES*");

Rows Listed(const char* count, const char* layer, const QString& color, const char* linetype)
{
    return {{"Selected objects", count}, {"Layer", layer}, {"Color", color},
            {"Linetype", linetype}};
}

} // namespace

TEST_F(PropertiesOfTheSelection, ListsTheCountAndWhatTheObjectsShare)
{
    struct Row
    {
        const char* why;
        std::vector<OdDbObjectId> selection;
        Rows expected;
    };
    const Row rows[] = {
        {"nothing selected lists no properties", {}, {{"Selected objects", "No selection"}}},
        {"one object shows its own values", {m_plain},
         Listed("1", "0", QStringLiteral("1"), "ByLayer")},
        {"objects on two layers", {m_plain, m_wall},
         Listed("2", "*VARIES*", QStringLiteral("1"), "ByLayer")},
        {"a true colour is not its colour index", {m_wall, m_red},
         Listed("2", "Walls", kVaries, "*VARIES*")},
        {"a true colour alone shows as red, green, blue", {m_red},
         Listed("1", "Walls", QStringLiteral("255,0,0"), "Continuous")},
        {"an erased member is neither counted nor compared", {m_gone, m_wall},
         Listed("1", "Walls", QStringLiteral("1"), "ByLayer")},
        {"only erased members is no selection", {m_gone}, {{"Selected objects", "No selection"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_selection = row.selection;
        m_pPalette->UpdateProperties();
        EXPECT_EQ(Shown(), row.expected);
    }
}

// The list is a snapshot: it changes when the palette is told to read the
// selection again, and with no active drawing nothing is asked.
TEST_F(PropertiesOfTheSelection, ReadsTheSelectionOnlyWhenUpdatedAndOnlyOfTheActiveDrawing)
{
    m_selection = {m_plain};
    m_pPalette->UpdateProperties();
    m_selection = {m_plain, m_wall};
    EXPECT_EQ(Shown(), Listed("1", "0", QStringLiteral("1"), "ByLayer"));
    m_pPalette->ForcedUpdate();
    EXPECT_EQ(Shown(), Listed("2", "*VARIES*", QStringLiteral("1"), "ByLayer"));

    m_manager.m_pActiveDocument = nullptr;
    m_pPalette->UpdateProperties();
    EXPECT_EQ(Shown(), (Rows{{"Selected objects", "No selection"}}));
}

// A command's widget sits under the list while it is added, leaves when it
// is removed, and is never deleted by the palette: the command deletes it.
TEST_F(PropertiesOfTheSelection, ShowsACommandsWidgetUnderTheListWithoutOwningIt)
{
    CLabelWidget custom;
    m_pPalette->resize(300, 400);
    m_pPalette->show();
    m_pPalette->addCustomWidget(&custom);
    m_pPalette->addCustomWidget(&custom);
    EXPECT_EQ(m_pPalette->GetCustomWidgets().size(), 1u);
    ASSERT_EQ(custom.m_pLabel->parentWidget(), m_pPalette.get());
    EXPECT_TRUE(custom.m_pLabel->isVisible());
    const QRect list = m_pPalette->GetPropertyList()->geometry();
    EXPECT_GE(custom.m_pLabel->geometry().top(), list.bottom());

    m_pPalette->removeCustomWidget(&custom);
    EXPECT_TRUE(m_pPalette->GetCustomWidgets().empty());
    EXPECT_EQ(custom.m_pLabel->parentWidget(), nullptr);
    EXPECT_FALSE(custom.m_pLabel->isVisible());

    // Still shown when the palette goes: the widget outlives it.
    m_pPalette->addCustomWidget(&custom);
    m_pPalette.reset();
    ASSERT_FALSE(custom.m_pLabel.isNull());
    EXPECT_EQ(custom.m_pLabel->parentWidget(), nullptr);
}
