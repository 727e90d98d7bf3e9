#include "support/TqPrinters.h"
#include "support/TqTestKitSession.h"

#include <kernel/TqPlotSettingsManager.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <QStringList>

namespace {

QStringList texts(const std::vector<CTqString>& names)
{
    QStringList result;
    for (const CTqString& name : names)
        result << name.toQString();
    return result;
}

// Two drawings, each with Model, Layout1 and Layout2.
class PlotSettingsManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kit.Start(&m_services);
        m_pFirst = m_host.createDatabase();
        m_pSecond = m_host.createDatabase();
    }
    void TearDown() override
    {
        m_pFirst.release();
        m_pSecond.release();
        m_kit.Stop();
    }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdDbDatabasePtr m_pFirst;
    OdDbDatabasePtr m_pSecond;
    CTqPlotSettingsManager m_manager;
};

TEST_F(PlotSettingsManager, ListsTheLayoutNamesKeptForOneDrawingOnly)
{
    const CTqPlotSettingsManager::Settings settings{{"paper", "A4"}};
    m_manager.StoreSettings(m_pSecond->findLayoutNamed(L"Layout2"), settings);
    m_manager.StoreSettings(m_pFirst->findLayoutNamed(L"Layout2"), settings);
    m_manager.StoreSettings(m_pFirst->findLayoutNamed(L"Model"), settings);
    m_manager.StoreSettings(m_pSecond->findLayoutNamed(L"Layout1"), settings);

    EXPECT_EQ(texts(m_manager.GetLayoutNames(m_pFirst.get())), QStringList({"Layout2", "Model"}));
    EXPECT_EQ(texts(m_manager.GetLayoutNames(m_pSecond.get())),
              QStringList({"Layout1", "Layout2"}));
    EXPECT_TRUE(m_manager.GetLayoutNames(nullptr).empty());
}

TEST_F(PlotSettingsManager, KeepsTheActiveConfigurationByLayout)
{
    const OdDbObjectId first = m_pFirst->findLayoutNamed(L"Layout1");
    const OdDbObjectId second = m_pSecond->findLayoutNamed(L"Layout1");
    m_manager.SetActivePrintConfiguration(first, L"A3 colour");

    EXPECT_EQ(m_manager.GetActivePrintConfiguration(first), CTqString(L"A3 colour"));
    EXPECT_TRUE(m_manager.GetActivePrintConfiguration(second).isEmpty())
        << "the same name in another drawing is another layout";
    EXPECT_TRUE(m_manager.GetActivePrintConfiguration(OdDbObjectId()).isEmpty());

    m_manager.SetActivePrintConfiguration(first, CTqString());
    EXPECT_TRUE(m_manager.GetActivePrintConfiguration(first).isEmpty());
    EXPECT_TRUE(m_manager.IsCarryOverActiveConfiguration()) << "carried over unless switched off";
}

} // namespace
