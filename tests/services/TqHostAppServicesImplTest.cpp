#include "support/TqFakeSystemServices.h"
#include "support/TqPrinters.h"

#include <services/CODASystemServices.h>
#include <services/TqHostAppServicesImpl.h>
#include <settings/TqFileLocationVariables.h>

#include <kernel/TqResources.h>
#include <kernel/TqResourcesImpl.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdDbHostAppProgressMeter.h>
#include <kit/OdError.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using HostAppServicesPtr = OdSmartPtr<CTqHostAppServicesImpl>;

// The kit started with the program's kit system services and a recording
// hub, as during a run; the host services as the hub makes them.
class HostAppServices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        odInitialize(&m_kitServices);
        SetTqSystemServices(&m_hub);
        m_pHost = OdRxObjectImpl<CTqHostAppServicesImpl>::createObject();
    }

    void TearDown() override
    {
        m_pHost.release();
        SetTqSystemServices(nullptr);
        odUninitialize();
        CTqFileLocationVariables::Reset();
    }

    std::vector<QString> Lines() const
    {
        std::vector<QString> lines;
        for (const CTqFakeSystemServices::Output& output : m_hub.m_output) {
            EXPECT_TRUE(output.bLine);
            EXPECT_EQ(output.pDocument, nullptr);
            lines.push_back(output.text);
        }
        return lines;
    }

    OdRxObjectImpl<CODASystemServices> m_kitServices;
    CTqFakeSystemServices m_hub;
    HostAppServicesPtr m_pHost;
};

// Counts its destructions, so a reference the host services kept on
// themselves, or one too few, shows.
int s_nDestroyed = 0;

class CountedHostAppServices : public CTqHostAppServicesImpl
{
public:
    ~CountedHostAppServices() override { ++s_nDestroyed; }
};

} // namespace

TEST(HostAppServicesLifetime, TheOneReferenceOfTheHubIsTheOnlyOne)
{
    s_nDestroyed = 0;
    OdSmartPtr<CountedHostAppServices> pHost =
        OdRxObjectImpl<CountedHostAppServices>::createObject();
    EXPECT_EQ(pHost->numRefs(), 1u);
    pHost.release();
    EXPECT_EQ(s_nDestroyed, 1);
}

TEST_F(HostAppServices, ProductAndCompanyComeFromTheResources)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(CTqResourcesImpl::kFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Product]\nName=Test Product\n[Organization]\nName=Test Makers\n");
    file.close();
    CTqResourcesImpl resources(folder.path());
    SetTqResources(&resources);

    EXPECT_EQ(m_pHost->program(), OdString(L"Test Product"));
    EXPECT_EQ(m_pHost->product(), OdString(L"Test Product"));
    EXPECT_EQ(m_pHost->companyName(), OdString(L"Test Makers"));

    SetTqResources(nullptr);
    OdStaticRxObject<OdDbHostAppServices> kitHost;
    EXPECT_EQ(m_pHost->program(), kitHost.program()) << "no resources: the kit's own name";
}

TEST_F(HostAppServices, TheOneProgressMeterIsStoppedButKeptOnRelease)
{
    OdDbHostAppProgressMeter* pMeter = m_pHost->newProgressMeter();
    ASSERT_NE(pMeter, nullptr);
    EXPECT_EQ(m_pHost->newProgressMeter(), pMeter);

    pMeter->start(L"Loading");
    pMeter->setLimit(4);
    pMeter->meterProgress();
    m_pHost->releaseProgressMeter(pMeter);
    EXPECT_FALSE(pMeter->isRunning());

    // Still ours: the next operation gets it again and it works.
    ASSERT_EQ(m_pHost->newProgressMeter(), pMeter);
    pMeter->start(L"Saving");
    EXPECT_TRUE(pMeter->isRunning());
    EXPECT_EQ(pMeter->displayString(), OdString(L"Saving"));
}

TEST_F(HostAppServices, WarningsOfEveryFormReachTheCommandLine)
{
    m_pHost->warning(L"plain");
    m_pHost->warning("GROUP", L"grouped");
    m_pHost->warning(eCantOpenFile);
    m_pHost->warning("GROUP", eNoFileName);
    m_pHost->warning("FNTSUBST", L"font substituted");      // shown where fonts are chosen
    EXPECT_EQ(Lines(), (std::vector<QString>{"plain\n", "grouped\n", "Can't open file\n",
                                             "No filename\n"}));
}

TEST_F(HostAppServices, MessageTextsAreTheProgramsTexts)
{
    EXPECT_EQ(m_pHost->getErrorDescription(eNotApplicable),
              m_kitServices.formatMessage(eNotApplicable));
    EXPECT_EQ(m_pHost->getErrorDescription(eNotApplicable), OdString(L"Not Applicable"));
}

TEST_F(HostAppServices, PasswordsAndCheckReportsGoThroughTheHub)
{
    OdString password(L"kept");
    EXPECT_FALSE(m_pHost->getPassword(L"/drawings/locked.dwg", false, password));
    EXPECT_EQ(password, OdString(L"kept"));

    m_pHost->auditPrintReport(nullptr, L"3 errors found, 3 fixed", 2);
    EXPECT_EQ(Lines(), std::vector<QString>{"3 errors found, 3 fixed"});

    SetTqSystemServices(nullptr);
    m_pHost->auditPrintReport(nullptr, L"after the stop", 0);
    EXPECT_EQ(m_hub.m_output.size(), 1u);
    EXPECT_FALSE(m_pHost->getPassword(L"/drawings/locked.dwg", true, password));
}

TEST_F(HostAppServices, RenderEngineTakesOnlyTheKnownEngines)
{
    for (short engine = 0; engine <= 5; ++engine) {
        m_pHost->setRENDERENGINE(engine);
        EXPECT_EQ(m_pHost->getRENDERENGINE(), engine);
    }
    for (short engine : {static_cast<short>(-1), static_cast<short>(6)}) {
        SCOPED_TRACE(engine);
        try {
            m_pHost->setRENDERENGINE(engine);
            ADD_FAILURE() << "accepted";
        } catch (const OdError_InvalidSysvarValue& error) {
            EXPECT_EQ(error.name(), OdString(L"RENDERENGINE"));
        }
        EXPECT_EQ(m_pHost->getRENDERENGINE(), 5) << "a refused value changes nothing";
    }
}

TEST_F(HostAppServices, LanguageIsTheOneTheFileLocationsUse)
{
    m_pHost->setLANGUAGE(7);
    EXPECT_EQ(CTqFileLocationVariables::GetLANGUAGE(), 7);
    CTqFileLocationVariables::SetLANGUAGE(3);
    EXPECT_EQ(m_pHost->getLANGUAGE(), 3);
}
