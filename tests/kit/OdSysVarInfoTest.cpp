#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdResBuf.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdSysVarInfo.h>

#include <gtest/gtest.h>

namespace {

// An entry that counts its destructions, so a test sees whether the
// dictionary let go of it.
class CountedEntry : public OdSysVarInfo
{
public:
    ~CountedEntry() override { ++s_nDestroyed; }
    static int s_nDestroyed;
};
int CountedEntry::s_nDestroyed = 0;

OdSysVarInfoPtr newEntry()
{
    return OdRxObjectImpl<OdSysVarInfo, OdSysVarInfo>::createObject();
}

OdSysVarInfoPtr newCountedEntry()
{
    return OdRxObjectImpl<CountedEntry, OdSysVarInfo>::createObject();
}

OdResBufPtr getSeven(const OdDbDatabase*)
{
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(7);
    return pValue;
}

void setNothing(OdDbDatabase*, const OdResBuf*) {}

using SysVarDictionaryTest = KitStarted;

// Runs on a stopped kit and leaves it stopped, whatever the test did.
class SysVarDictionaryLifecycle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(odSystemServices(), nullptr) << "a test left the kit started";
        CountedEntry::s_nDestroyed = 0;
    }

    void TearDown() override
    {
        while (odSystemServices())
            odUninitialize();
    }

    OdStaticRxObject<RecordingServices> m_services;
};

} // namespace

TEST_F(SysVarDictionaryTest, NewEntryHasNoFunctionsAndOneReference)
{
    const OdSysVarInfoPtr pEntry = newEntry();
    EXPECT_EQ(pEntry->m_getFn, nullptr);
    EXPECT_EQ(pEntry->m_setFn, nullptr);
    EXPECT_EQ(pEntry->m_mapTypeFn, nullptr);
    EXPECT_EQ(pEntry->numRefs(), 1u);
    EXPECT_EQ(pEntry->isA(), OdSysVarInfo::desc());
    EXPECT_TRUE(pEntry->isKindOf(OdRxObject::desc()));
    ASSERT_NE(OdSysVarInfo::desc(), nullptr) << "the kit registers the entry class";
    EXPECT_EQ(OdSysVarInfo::cast(OdResBuf::newRb().get()).get(), nullptr)
        << "another kit object is not an entry";
}

TEST_F(SysVarDictionaryTest, StartedKitHoldsTheKitsEntriesUnderCaseBlindNames)
{
    OdRxDictionary* pVars = odrxSysVarDictionary();
    ASSERT_NE(pVars, nullptr);
    EXPECT_EQ(odrxSysRegistry()->getAt(L"ODDB_SYSVARDICT").get(), pVars);
    EXPECT_FALSE(pVars->isCaseSensitive());
    for (const OdChar* name : {L"CTAB", L"MENUNAME", L"MEASUREMENT", L"FONTALT", L"MtMode"})
        EXPECT_FALSE(OdSysVarInfo::cast(pVars->getAt(name).get()).isNull())
            << OdString(name).toUtf8() << " is one of the kit's own entries";
}

TEST_F(SysVarDictionaryTest, EntriesArePutFoundAndRemovedWhateverTheLetterCase)
{
    OdRxDictionary* pVars = odrxSysVarDictionary();
    ASSERT_NE(pVars, nullptr);
    const OdUInt32 nKitEntries = pVars->numEntries();
    const OdSysVarInfoPtr pFirst = newEntry();
    pFirst->m_getFn = &getSeven;
    pFirst->m_setFn = &setNothing;

    OdUInt32 id = OdRxDictionary::kNoId;
    EXPECT_TRUE(pVars->putAt(L"HOSTVAR", pFirst, &id).isNull()) << "the name was free";
    EXPECT_NE(id, OdRxDictionary::kNoId);
    EXPECT_EQ(pFirst->numRefs(), 2u) << "the dictionary holds a reference";

    OdSysVarInfoPtr pFound = OdSysVarInfo::cast(pVars->getAt(L"HOSTVAR").get());
    ASSERT_EQ(pFound.get(), pFirst.get());
    EXPECT_EQ(pFound->m_getFn(nullptr)->getInt16(), 7) << "the functions travel with it";
    EXPECT_EQ(pFound->m_setFn, &setNothing);
    for (const OdChar* other : {L"hostvar", L"HostVar"})
        EXPECT_EQ(pVars->getAt(other).get(), pFirst.get()) << OdString(other).toUtf8();
    for (const OdChar* other : {L"HOSTVAR ", L"HOSTVA"})
        EXPECT_TRUE(pVars->getAt(other).isNull()) << OdString(other).toUtf8();
    pFound.release();

    const OdSysVarInfoPtr pSecond = newEntry();
    EXPECT_EQ(pVars->putAt(L"hostVar", pSecond).get(), pFirst.get())
        << "putting over a name in another case hands back what it held";
    EXPECT_EQ(pVars->getAt(L"HOSTVAR").get(), pSecond.get());
    EXPECT_EQ(pFirst->numRefs(), 1u);

    EXPECT_EQ(pVars->remove(L"hostvar").get(), pSecond.get());
    EXPECT_TRUE(pVars->getAt(L"HOSTVAR").isNull());
    EXPECT_TRUE(pVars->remove(L"HOSTVAR").isNull());
    EXPECT_EQ(pVars->numEntries(), nKitEntries);
}

TEST_F(SysVarDictionaryLifecycle, DictionaryExistsOnlyWhileTheKitRuns)
{
    EXPECT_EQ(odrxSysVarDictionary(), nullptr);
    odInitialize(&m_services);
    EXPECT_NE(odrxSysVarDictionary(), nullptr);
    odUninitialize();
    EXPECT_EQ(odrxSysVarDictionary(), nullptr);
}

TEST_F(SysVarDictionaryLifecycle, EveryStartBeginsWithFreshKitEntries)
{
    // A host that registers over the kit's entries keeps the one it finds as
    // the kit's own; after a restart it must find the kit's again, not its
    // own from last run.
    odInitialize(&m_services);
    const OdUInt32 nKitEntries = odrxSysVarDictionary()->numEntries();
    const OdRxObjectPtr pFirstRunKitEntry = odrxSysVarDictionary()->getAt(L"MENUNAME");
    OdSysVarInfoPtr pHostEntry = newCountedEntry();
    pHostEntry->m_getFn = &getSeven;
    odrxSysVarDictionary()->putAt(L"CTAB", pHostEntry);
    odrxSysVarDictionary()->putAt(L"MENUNAME", newCountedEntry());
    odrxSysVarDictionary()->putAt(L"HOSTVAR", newCountedEntry());
    pHostEntry.release();
    odUninitialize();
    EXPECT_EQ(CountedEntry::s_nDestroyed, 3) << "the stop frees the entries of the run";

    odInitialize(&m_services);
    OdRxDictionary* pVars = odrxSysVarDictionary();
    ASSERT_NE(pVars, nullptr);
    EXPECT_EQ(pVars->numEntries(), nKitEntries);
    EXPECT_TRUE(pVars->getAt(L"HOSTVAR").isNull());
    for (const OdChar* name : {L"CTAB", L"MENUNAME"}) {
        const OdSysVarInfoPtr pEntry = OdSysVarInfo::cast(pVars->getAt(name).get());
        ASSERT_FALSE(pEntry.isNull()) << OdString(name).toUtf8();
        EXPECT_EQ(dynamic_cast<CountedEntry*>(pEntry.get()), nullptr)
            << OdString(name).toUtf8() << ": the kit's entry again, not the host's";
        EXPECT_NE(pEntry->m_getFn, &getSeven);
    }
    EXPECT_NE(pVars->getAt(L"MENUNAME").get(), pFirstRunKitEntry.get())
        << "a new entry object, not one kept from the last run";
    odUninitialize();
}

TEST_F(SysVarDictionaryLifecycle, NestedStopKeepsTheDictionaryAndItsEntries)
{
    odInitialize(&m_services);
    odrxSysVarDictionary()->putAt(L"CTAB", newCountedEntry());
    odInitialize(&m_services);
    odUninitialize();
    ASSERT_NE(odrxSysVarDictionary(), nullptr) << "only the outermost stop acts";
    EXPECT_FALSE(odrxSysVarDictionary()->getAt(L"CTAB").isNull());
    EXPECT_EQ(CountedEntry::s_nDestroyed, 0);
    odUninitialize();
    EXPECT_EQ(CountedEntry::s_nDestroyed, 1);
}

TEST_F(SysVarDictionaryTest, EntryIsFreedWhenTheDictionaryDropsIt)
{
    CountedEntry::s_nDestroyed = 0;
    OdRxDictionary* pVars = odrxSysVarDictionary();
    ASSERT_NE(pVars, nullptr);

    pVars->putAt(L"A", newCountedEntry());
    pVars->putAt(L"B", newCountedEntry());
    EXPECT_EQ(CountedEntry::s_nDestroyed, 0) << "the dictionary's reference keeps them";

    pVars->remove(L"A");
    EXPECT_EQ(CountedEntry::s_nDestroyed, 1) << "a removed entry nobody holds is freed";

    pVars->putAt(L"B", newCountedEntry());
    EXPECT_EQ(CountedEntry::s_nDestroyed, 2) << "a replaced entry nobody holds is freed";

    const OdRxObjectPtr pHeld = pVars->remove(L"B");
    EXPECT_EQ(CountedEntry::s_nDestroyed, 2) << "an entry someone still holds lives on";
    EXPECT_EQ(pHeld->numRefs(), 1u);
}
