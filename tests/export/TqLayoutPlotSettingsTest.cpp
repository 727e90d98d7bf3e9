#include "support/TqFakeDocument.h"
#include "support/TqFakeDocumentManager.h"
#include "support/TqFakeSystemServices.h"
#include "support/TqPrinters.h"
#include "support/TqTestKitSession.h"

#include <export/TqLayout.h>
#include <export/TqPlotSettingsBase.h>

#include <kernel/TqPlotSettingsManager.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Two drawings with Model, Layout1 and Layout2; the second is the active
// document's; a print-settings manager is installed.
class LayoutPlotSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kit.Start(&m_services);
        m_pDb = m_host.createDatabase();
        m_pActiveDb = m_host.createDatabase();
        m_document.m_pDatabase = m_pActiveDb.get();
        m_documents.m_pActiveDocument = &m_document;
        m_hub.m_pDocumentManager = &m_documents;
        SetTqSystemServices(&m_hub);
        CTqPlotSettingsManager::SetManager(&m_manager);
    }
    void TearDown() override
    {
        CTqPlotSettingsManager::SetManager(nullptr);
        SetTqSystemServices(nullptr);
        m_pDb.release();
        m_pActiveDb.release();
        m_kit.Stop();
    }

    // "name" or "name (model)" for each settings of the list, in order.
    static QStringList walk(const CTqPlotSettingsList& list)
    {
        QStringList result;
        for (CTqPlotSettingsList::Iterator it = list.newIterator(); !it.done(); it.next()) {
            const CTqPlotSettings* pSettings = it.object();
            result << pSettings->getPlotSettingsName().toQString()
                          + (pSettings->isModel() ? " (model)" : "");
        }
        return result;
    }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdDbDatabasePtr m_pDb;
    OdDbDatabasePtr m_pActiveDb;
    OdStaticRxObject<CTqFakeDocument> m_document;
    CTqFakeDocumentManager m_documents;
    CTqFakeSystemServices m_hub;
    CTqPlotSettingsManager m_manager;
};

TEST_F(LayoutPlotSettings, ALayoutByNameCarriesItsActiveConfiguration)
{
    const OdDbObjectId layout1 = m_pDb->findLayoutNamed(L"Layout1");
    m_manager.SetActivePrintConfiguration(layout1, L"A3 colour");

    CTqLayout byName(CTqString(L"LAYOUT1"), m_pDb.get());
    EXPECT_EQ(byName.getPlotSettings()->getPlotSettingsName(), CTqString(L"Layout1"));
    EXPECT_EQ(byName.getPlotSettings()->getActiveConfigurationName(), CTqString(L"A3 colour"));
    EXPECT_FALSE(byName.getPlotSettings()->isModel());
    EXPECT_EQ(CTqLayout(layout1).getPlotSettings()->getActiveConfigurationName(),
              CTqString(L"A3 colour"))
        << "by id the same";
    EXPECT_TRUE(CTqLayout(CTqString(L"Model"), m_pDb.get()).getPlotSettings()->isModel());

    // Without a drawing the name is looked for in the active document's:
    // the same name there is another layout, with no configuration.
    CTqLayout active{CTqString(L"Layout1")};
    EXPECT_EQ(active.getPlotSettings()->getPlotSettingsName(), CTqString(L"Layout1"));
    EXPECT_TRUE(active.getPlotSettings()->getActiveConfigurationName().isEmpty());
    m_manager.SetActivePrintConfiguration(m_pActiveDb->findLayoutNamed(L"Layout1"), L"Draft");
    EXPECT_EQ(CTqLayout(CTqString(L"Layout1")).getPlotSettings()->getActiveConfigurationName(),
              CTqString(L"Draft"));
}

TEST_F(LayoutPlotSettings, ANameNoLayoutHasGivesNoSettings)
{
    m_manager.SetActivePrintConfiguration(m_pDb->findLayoutNamed(L"Layout1"), L"A3 colour");
    for (OdDbDatabase* pDb : {m_pDb.get(), static_cast<OdDbDatabase*>(nullptr)}) {
        CTqLayout missing(CTqString(L"Layout9"), pDb);
        EXPECT_FALSE(missing.isValid());
        EXPECT_TRUE(missing.getPlotSettings()->getPlotSettingsName().isEmpty());
        EXPECT_TRUE(missing.getPlotSettings()->getActiveConfigurationName().isEmpty());
    }
    m_documents.m_pActiveDocument = nullptr;
    CTqLayout noDocument{CTqString(L"Layout1")};
    EXPECT_FALSE(noDocument.isValid());
    EXPECT_TRUE(noDocument.getPlotSettings()->getActiveConfigurationName().isEmpty());
}

TEST_F(LayoutPlotSettings, TheAvailableSettingsAreThoseKeptForTheDrawingsLayouts)
{
    const CTqPlotSettingsManager::Settings settings{{"paper", "A4"}};
    m_manager.StoreSettings(m_pDb->findLayoutNamed(L"Model"), settings);
    m_manager.StoreSettings(m_pDb->findLayoutNamed(L"Layout2"), settings);
    m_manager.StoreSettings(m_pActiveDb->findLayoutNamed(L"Layout1"), settings);

    EXPECT_EQ(walk(CTqPlotSettingsBase::availablePlotSettings(false, m_pDb.get())),
              QStringList({"Layout2", "Model (model)"}));
    EXPECT_EQ(walk(CTqPlotSettingsBase::availablePlotSettings(true, m_pDb.get())),
              QStringList({"Model (model)"}));
    EXPECT_EQ(walk(CTqPlotSettingsBase::availablePlotSettings(false, m_pActiveDb.get())),
              QStringList({"Layout1"}));
    EXPECT_EQ(walk(CTqPlotSettingsBase::availablePlotSettings(false, nullptr)), QStringList());

    const CTqPlotSettingsList list = CTqPlotSettingsBase::availablePlotSettings(false, m_pDb.get());
    CTqPlotSettingsList::Iterator it = list.newIterator();
    it.next();
    it.next();
    EXPECT_TRUE(it.done());
    EXPECT_EQ(it.object(), nullptr);
    it.next();
    EXPECT_TRUE(it.done()) << "stepping past the end stays at the end";

    CTqPlotSettingsManager::SetManager(nullptr);
    EXPECT_EQ(CTqPlotSettingsBase::availablePlotSettings(false, m_pDb.get()).size(), 0u);
}

} // namespace
