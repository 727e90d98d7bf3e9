#include "support/TqVariableFixture.h"

#include "support/TqFakeFileLocationsProfiles.h"

#include "support/TqPrinters.h"
#include "support/TqTestKitSession.h"

#include <sysvars/TqQuasiVariable.h>
#include <sysvars/TqSysVariable.h>
#include <sysvars/TqVariable.h>
#include <sysvars/TqVariableImpl.h>

#include <kernel/TqResBufVariant.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdError.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxDictionaryIterator.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdSysVarInfo.h>
#include <kit/OdTimeStamp.h>

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>

namespace {

OdSysVarInfoPtr Entry(const OdString& name)
{
    return OdSysVarInfoPtr(odrxSysVarDictionary()->getAt(name));
}

// The kit started with the host services in place, the variables not yet
// registered: the tests look at the kit's own entries first.
class VariableRegistration : public TqVariableFixture
{
public:
    VariableRegistration() { m_bRegister = false; }
};

// What an entry must look like after registration.
struct EntryShape
{
    const char* what;
    const OdChar* name;
    bool bKitEntryStays;            // the kit's entry object is still the one under the name
    OdSysVarInfo::GetFn getter;
    OdSysVarInfo::SetFn setter;
    bool bKitSetterStays;           // read-only over the kit's entry: its setter is left
};

TEST_F(VariableRegistration, EntriesTakeTheShapeOfTheirKindAndAccess)
{
    const EntryShape shapes[] = {
        {"program variable, new entry", L"3DMSENSITIVITY", false,
         &CTqSysVariable<4139, short>::Get, &CTqSysVariable<4139, short>::Set, false},
        {"read-only program variable, new entry", L"ACADVER", false,
         &CTqSysVariable<4409, OdString>::Get, nullptr, false},
        {"kit-declared variable, in the kit's entry", L"ATTREQ", true,
         &CTqSysVariable<4566, bool>::Get, &CTqSysVariable<4566, bool>::Set, false},
        {"mixed-case kit-declared variable", L"AcisProxyMode", true,
         &CTqSysVariable<4593, signed char>::Get, &CTqSysVariable<4593, signed char>::Set, false},
        {"per-drawing variable", L"CIRCLERAD", false, &CTqVariable<4098, double>::Get,
         &CTqVariable<4098, double>::Set, false},
        {"read-only per-drawing variable", L"DBMOD", false, &CTqVariable<4138, short>::Get,
         nullptr, false},
        {"taken over, writable", L"GRIDMODE", false, &CTqVariable<4486, bool>::Get,
         &CTqVariable<4486, bool>::Set, false},
        {"taken over, read-only, the kit had a setter", L"VIEWCTR", false,
         &CTqVariable<4508, OdGePoint3d>::Get, nullptr, false},
        {"taken over, the kit served nothing", L"VSEDGES", false,
         &CTqVariable<4539, short>::Get, &CTqVariable<4539, short>::Set, false},
        {"MENUNAME, read-only over the kit's entry", L"MENUNAME", true,
         &CTqVariable<-1, OdString>::Get, nullptr, true},
    };
    std::map<std::wstring, OdSysVarInfoPtr> kitEntries;
    std::map<std::wstring, OdSysVarInfo::SetFn> kitSetters;
    for (const EntryShape& shape : shapes) {
        const OdSysVarInfoPtr pKitEntry = Entry(shape.name);
        kitEntries[shape.name] = pKitEntry;
        kitSetters[shape.name] = pKitEntry ? pKitEntry->m_setFn : nullptr;
    }

    CTqVariableImpl::Initialize();

    for (const EntryShape& shape : shapes) {
        SCOPED_TRACE(shape.what);
        const OdSysVarInfoPtr pEntry = Entry(shape.name);
        ASSERT_TRUE(pEntry);
        const OdSysVarInfoPtr& pKitEntry = kitEntries[shape.name];
        if (shape.bKitEntryStays) {
            ASSERT_TRUE(pKitEntry) << "the kit is expected to have served this name";
            EXPECT_EQ(pEntry.get(), pKitEntry.get());
        } else {
            EXPECT_NE(pEntry.get(), pKitEntry.get());
        }
        EXPECT_EQ(pEntry->m_getFn, shape.getter);
        EXPECT_EQ(pEntry->m_setFn, shape.bKitSetterStays ? kitSetters[shape.name] : shape.setter);
        EXPECT_EQ(pEntry->m_mapTypeFn, nullptr);
    }
}

TEST_F(VariableRegistration, TakenOverVariablesKeepTheKitsFunctionsOfThisStart)
{
    struct Kept
    {
        const OdChar* name;
        OdSysVarInfo::GetFn* pOldGetFn;
        OdSysVarInfo::SetFn* pOldSetFn;
    };
    const Kept kept[] = {
        {L"GRIDMODE", &CTqQuasiVariable<4486, bool>::s_oldGetFn,
         &CTqQuasiVariable<4486, bool>::s_oldSetFn},
        {L"VIEWCTR", &CTqQuasiVariable<4508, OdGePoint3d>::s_oldGetFn,
         &CTqQuasiVariable<4508, OdGePoint3d>::s_oldSetFn},
        {L"DWGNAME", &CTqQuasiVariable<4479, OdString>::s_oldGetFn,
         &CTqQuasiVariable<4479, OdString>::s_oldSetFn},
        {L"VSEDGES", &CTqQuasiVariable<4539, short>::s_oldGetFn,
         &CTqQuasiVariable<4539, short>::s_oldSetFn},
    };
    std::map<std::wstring, std::pair<OdSysVarInfo::GetFn, OdSysVarInfo::SetFn>> kitFunctions;
    for (const Kept& row : kept) {
        const OdSysVarInfoPtr pKitEntry = Entry(row.name);
        ASSERT_TRUE(pKitEntry) << OdString(row.name);
        kitFunctions[row.name] = {pKitEntry->m_getFn, pKitEntry->m_setFn};
    }

    CTqVariableImpl::Initialize();

    for (const Kept& row : kept) {
        SCOPED_TRACE(OdString(row.name).toQString().toStdString());
        EXPECT_EQ(*row.pOldGetFn, kitFunctions[row.name].first);
        EXPECT_EQ(*row.pOldSetFn, kitFunctions[row.name].second);
    }
    // The three shapes the kit serves: getter and setter, getter only, none.
    using GridMode = CTqQuasiVariable<4486, bool>;
    using DrawingName = CTqQuasiVariable<4479, OdString>;
    using VisualStyleEdges = CTqQuasiVariable<4539, short>;
    EXPECT_NE(GridMode::s_oldSetFn, nullptr);
    EXPECT_NE(DrawingName::s_oldGetFn, nullptr);
    EXPECT_EQ(DrawingName::s_oldSetFn, nullptr);
    EXPECT_EQ(VisualStyleEdges::s_oldGetFn, nullptr);
}

// A second kit start in one process sees a fresh kit dictionary: what the
// taken-over variables keep is the kit's, never the program's own functions
// of the first start, so reading them cannot recurse.
TEST_F(VariableRegistration, ASecondKitStartTakesTheKitsFunctionsAgain)
{
    CTqVariableImpl::Initialize();
    TearDown();
    SetUp();
    using GridMode = CTqQuasiVariable<4486, bool>;
    const OdSysVarInfoPtr pKitEntry = Entry(L"GRIDMODE");
    ASSERT_TRUE(pKitEntry);
    EXPECT_NE(pKitEntry->m_getFn, &GridMode::Get);

    CTqVariableImpl::Initialize();

    EXPECT_EQ(GridMode::s_oldGetFn, pKitEntry->m_getFn);
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    pDb->setGRIDMODE(true);
    EXPECT_TRUE(pDb->getSysVar(L"GRIDMODE")->getBool());
}

// Registration on a dictionary of the test's own, with the kit running for
// the entry class.
class VariableAdd : public ::testing::Test
{
protected:
    void SetUp() override { m_kit.Start(&m_kitServices); }

    OdRxObjectImpl<CODASystemServices> m_kitServices;
    TqTestKitSession m_kit;
};

// Registration as a table: (entry absent / present with a setter / present
// without) x (writable / read-only).
TEST_F(VariableAdd, EntryIsMadeOrTakenAndFilledByAccess)
{
    struct Case
    {
        const char* what;
        bool bPresent;
        bool bKitSetter;
        bool bReadOnly;
    };
    const Case cases[] = {
        {"absent, writable", false, false, false},
        {"absent, read-only", false, false, true},
        {"present with setter, writable", true, true, false},
        {"present with setter, read-only", true, true, true},
        {"present without setter, writable", true, false, false},
        {"present without setter, read-only", true, false, true},
    };
    const OdSysVarInfo::GetFn kitGetter = [](const OdDbDatabase*) { return OdResBuf::newRb(); };
    const OdSysVarInfo::SetFn kitSetter = [](OdDbDatabase*, const OdResBuf*) {};
    const OdSysVarInfo::MapTypeFn kitMapper = [](OdDbDatabase*, OdResBuf*, int) {};
    using Variable = CTqVariable<4098, double>;

    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const OdRxDictionaryPtr pDictionary = odrxCreateRxDictionary(OdRx::kDictKeysIgnoreCase);
        OdSysVarInfoPtr pKitEntry;
        if (test.bPresent) {
            pKitEntry = OdRxObjectImpl<OdSysVarInfo>::createObject();
            pKitEntry->m_getFn = kitGetter;
            pKitEntry->m_setFn = test.bKitSetter ? kitSetter : nullptr;
            pKitEntry->m_mapTypeFn = kitMapper;
            pDictionary->putAt(L"CIRCLERAD", pKitEntry.get());
        }
        // The holder comes holding another entry, which it must let go.
        const OdSysVarInfoPtr pOther = OdRxObjectImpl<OdSysVarInfo>::createObject();
        OdSysVarInfoPtr pInfo = pOther;

        Variable::Add(test.bReadOnly, pDictionary, pInfo, CTqString(L"circlerad"));

        EXPECT_EQ(pOther->numRefs(), 1u);
        ASSERT_TRUE(pInfo);
        EXPECT_EQ(pDictionary->numEntries(), 1u);
        EXPECT_EQ(pDictionary->getAt(L"CIRCLERAD").get(), pInfo.get());
        if (test.bPresent) {
            EXPECT_EQ(pInfo.get(), pKitEntry.get());
        } else {
            EXPECT_EQ(pInfo->numRefs(), 2u) << "the dictionary's and the holder's";
        }
        EXPECT_EQ(pInfo->m_getFn, &Variable::Get);
        const OdSysVarInfo::SetFn expectedSetter =
            !test.bReadOnly ? &Variable::Set : (test.bKitSetter ? kitSetter : nullptr);
        EXPECT_EQ(pInfo->m_setFn, expectedSetter);
        EXPECT_EQ(pInfo->m_mapTypeFn, nullptr);
    }
}

TEST_F(VariableAdd, TakingOverAlwaysMakesANewEntryWithoutTheKitsFunctions)
{
    const OdSysVarInfo::GetFn kitGetter = [](const OdDbDatabase*) { return OdResBuf::newRb(); };
    const OdSysVarInfo::SetFn kitSetter = [](OdDbDatabase*, const OdResBuf*) {};
    using Variable = CTqQuasiVariable<4509, OdGeVector3d>;   // VIEWDIR, read-only

    const OdRxDictionaryPtr pDictionary = odrxCreateRxDictionary(OdRx::kDictKeysIgnoreCase);
    const OdSysVarInfoPtr pKitEntry = OdRxObjectImpl<OdSysVarInfo>::createObject();
    pKitEntry->m_getFn = kitGetter;
    pKitEntry->m_setFn = kitSetter;
    pKitEntry->m_mapTypeFn = [](OdDbDatabase*, OdResBuf*, int) {};
    pDictionary->putAt(L"VIEWDIR", pKitEntry.get());
    OdSysVarInfoPtr pInfo;

    Variable::Add(true, pDictionary, pInfo, CTqString(L"VIEWDIR"));

    EXPECT_NE(pInfo.get(), pKitEntry.get());
    EXPECT_EQ(pDictionary->getAt(L"VIEWDIR").get(), pInfo.get());
    EXPECT_EQ(pKitEntry->numRefs(), 1u) << "nothing but this test holds the kit's entry";
    EXPECT_EQ(Variable::s_oldGetFn, kitGetter);
    EXPECT_EQ(Variable::s_oldSetFn, kitSetter);
    EXPECT_EQ(pInfo->m_getFn, &Variable::Get);
    EXPECT_EQ(pInfo->m_setFn, nullptr);
    EXPECT_EQ(pInfo->m_mapTypeFn, nullptr);

    // Where the kit made no entry, nothing is kept.
    const OdRxDictionaryPtr pEmpty = odrxCreateRxDictionary(OdRx::kDictKeysIgnoreCase);
    Variable::Add(true, pEmpty, pInfo, CTqString(L"VIEWDIR"));
    EXPECT_EQ(Variable::s_oldGetFn, nullptr);
    EXPECT_EQ(Variable::s_oldSetFn, nullptr);
}

using RegisteredVariables = TqVariableFixture;

TEST_F(RegisteredVariables, ReInitIsFoundOnlyAsReDashInit)
{
    EXPECT_FALSE(odrxSysVarDictionary()->has(L"RE_INIT"));
    const OdSysVarInfoPtr pEntry = Entry(L"RE-INIT");
    ASSERT_TRUE(pEntry);
    using ReInit = CTqSysVariable<4313, short>;
    EXPECT_EQ(pEntry->m_getFn, &ReInit::Get);

    m_pHost->setRE_INIT(7);
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    EXPECT_EQ(pDb->getSysVar(L"RE-INIT")->getInt16(), 7);
    EXPECT_THROW(pDb->getSysVar(L"RE_INIT"), OdError);
}

TEST_F(RegisteredVariables, OnlyCtabHasATypeMapper)
{
    int nEntries = 0;
    for (OdRxDictionaryIteratorPtr pIt = odrxSysVarDictionary()->newIterator(); !pIt->done();
         pIt->next(), ++nEntries) {
        const OdSysVarInfoPtr pEntry(pIt->object());
        if (pIt->getKey() == OdString(L"CTAB"))
            EXPECT_EQ(pEntry->m_mapTypeFn, &CTqVariableImpl::MapTypeFn_LayoutId);
        else
            EXPECT_EQ(pEntry->m_mapTypeFn, nullptr) << pIt->getKey();
    }
    EXPECT_GE(nEntries, 526);

    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    EXPECT_EQ(pDb->getSysVar(L"CTAB")->getString(), OdString(L"Model"));
    const OdResBufPtr pLayout = OdResBuf::newRb(OdResBuf::kRtString);
    pLayout->setString(L"layout1");
    pDb->setSysVar(L"CTAB", pLayout.get());
    EXPECT_EQ(pDb->layoutName(pDb->getCTAB()), OdString(L"Layout1"));
}

TEST_F(RegisteredVariables, MenuNameIsTheDrawingsOwn)
{
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    pDb->setMENUNAME(L"mymenu");
    EXPECT_EQ(pDb->getSysVar(L"MENUNAME")->getString(), OdString(L"mymenu"));
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtString);
    pValue->setString(L"other");
    EXPECT_THROW(pDb->setSysVar(L"MENUNAME", pValue.get()), OdError);
}

TEST_F(RegisteredVariables, ProgramWideVariablesAnswerForAnyDatabase)
{
    m_pHost->setPICKBOX(9);
    const OdSmartPtr<CTqDatabaseImpl> pFirst = NewDatabase();
    const OdSmartPtr<CTqDatabaseImpl> pSecond = NewDatabase(OdDb::kMetric);
    EXPECT_EQ(pFirst->getSysVar(L"PICKBOX")->getInt16(), 9);
    EXPECT_EQ(pSecond->getSysVar(L"pickbox")->getInt16(), 9);

    // A drawing the program did not make has no per-drawing values, but
    // still reads the program's.
    const OdDbDatabasePtr pForeign = OdRxObjectImpl<OdDbDatabase>::createObject();
    EXPECT_EQ(pForeign->getSysVar(L"PICKBOX")->getInt16(), 9);
    try {
        pForeign->getSysVar(L"CIRCLERAD");
        ADD_FAILURE() << "a per-drawing variable read from a foreign drawing";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eNotThatKindOfClass);
    }
}

TEST_F(RegisteredVariables, DrawingsHoldTheirOwnValues)
{
    const OdSmartPtr<CTqDatabaseImpl> pFirst = NewDatabase();
    const OdSmartPtr<CTqDatabaseImpl> pSecond = NewDatabase();
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtDouble);
    pValue->setDouble(5.0);
    pFirst->setSysVar(L"CIRCLERAD", pValue.get());
    EXPECT_EQ(pFirst->getCIRCLERAD(), 5.0);
    EXPECT_EQ(pSecond->getCIRCLERAD(), 0.0);
}

// ---------------------------------------------------------------------------
// One pass over the whole table: every name reads by name as its typed
// getter reads it, and every writable one takes its own value back by name
// while every read-only one refuses a by-name write. A slip of the generator
// anywhere (a name bound to another variable's accessors, a wrong type, a
// missing or extra setter) shows here.

// The by-name value of a variable as the typed getter's type; CTAB is seen
// by name as its layout's name.
template <typename T>
void ExpectSameValue(const OdString& name, const OdResBufPtr& pByName, const T& typed,
                     const CTqDatabaseImpl& db)
{
    const T byName = CTqVariableImpl::Convert<T>(pByName.get(), &db);
    // The process's memory, read afresh each time, may grow between reads.
    if constexpr (std::is_same_v<T, int>) {
        if (name == OdString(L"MEMORYSIZE")) {
            EXPECT_GT(byName, 0) << name;
            return;
        }
    }
    EXPECT_TRUE(byName == typed) << name;
}

void ExpectSameValue(const OdString& name, const OdResBufPtr& pByName, const OdDbObjectId& typed,
                     const CTqDatabaseImpl& db)
{
    EXPECT_EQ(pByName->getString(), db.layoutName(typed)) << name;
}

template <typename T>
void CheckByName(CTqDatabaseImpl& db, const OdChar* registeredName, bool bReadOnly,
                 const T& typed, std::set<std::wstring>& seen)
{
    // RE_INIT is reached by name only as RE-INIT.
    const OdString name = OdString(registeredName) == OdString(L"RE_INIT")
                              ? OdString(L"RE-INIT")
                              : OdString(registeredName);
    seen.insert(std::wstring(name.c_str()));
    OdResBufPtr pValue;
    try {
        pValue = db.getSysVar(name);
    } catch (const OdError& error) {
        ADD_FAILURE() << name << ": " << error.description();
        return;
    }
    ExpectSameValue(name, pValue, typed, db);
    if (bReadOnly) {
        EXPECT_THROW(db.setSysVar(name, pValue.get()), OdError) << name;
        return;
    }
    // ANNOAUTOSCALE is kept for the active drawing and WSCURRENT by the
    // user-interface manager; with neither here both refuse any value.
    if (name == OdString(L"ANNOAUTOSCALE") || name == OdString(L"WSCURRENT")) {
        EXPECT_THROW(db.setSysVar(name, pValue.get()), OdError_InvalidSysvarValue) << name;
        return;
    }
    try {
        db.setSysVar(name, pValue.get());
    } catch (const OdError& error) {
        ADD_FAILURE() << name << " refused its own value: " << error.description();
        return;
    }
    ExpectSameValue(name, db.getSysVar(name), typed, db);
}

TEST_F(RegisteredVariables, EveryVariableReadsByNameAndTakesItsOwnValueBack)
{
    // Dates are read from the kit clock, which stands still for the pass.
    odSetClock([] { return OdInt64(1765000000000); });
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase(OdDb::kMetric);
    CTqDatabaseImpl& db = *pDb;
    CTqHostAppServices& host = *m_pHost;
    std::set<std::wstring> seen;
    // The profile's file entries (DCTCUST and its siblings) need a current
    // profile with file locations to take a value.
    CTqFakeFileLocationsProfiles profiles;
    m_hub.m_pProfileManager = &profiles;
    const auto restore = qScopeGuard([this] { m_hub.m_pProfileManager = nullptr; });

#define TQ_SYSVAR_menu(id, NAME, text, code, type, readOnly, ...) \
    CheckByName<type>(db, L"" text, readOnly, db.get##NAME(), seen);
#define TQ_SYSVAR_app(id, NAME, text, code, type, readOnly, ...) \
    CheckByName<type>(db, L"" text, readOnly, host.get##NAME(), seen);
#define TQ_SYSVAR_drawing TQ_SYSVAR_menu
#define TQ_SYSVAR_quasi TQ_SYSVAR_menu
    // Through the kit's accessor: the program's override where there is
    // one, the kit's own field for the two plain ones.
#define TQ_SYSVAR_kit(id, NAME, text, code, type, readOnly, ...) \
    CheckByName<type>(db, L"" text, readOnly, (host.*(&OdDbHostAppServices::get##NAME))(), seen);
#include <TqSysVarTable.inc>

    EXPECT_EQ(seen.size(), 526u) << "one name per row, none twice";
    odResetClock();
}

// ---------------------------------------------------------------------------
// Stored defaults

TEST_F(RegisteredVariables, StoredDefaultsAndTheKitsOwnFields)
{
    EXPECT_EQ(m_pHost->getLWDISPSCALE(), 0.55);
    EXPECT_EQ(m_pHost->getCONSTRAINTBARMODE(), 4095);
    EXPECT_EQ(m_pHost->getSETBYLAYERMODE(), 255);
    EXPECT_EQ(m_pHost->getANNOAUTOSCALE(), -4);
    EXPECT_EQ(m_pHost->getACTDB(), -1);
    EXPECT_EQ(m_pHost->getLWDEFAULT(), OdDb::kLnWt025);

    // The program's copy of VerticalApplicationsMode has every bit set; the
    // kit's field keeps the kit's value, and that is what a by-name read
    // shows until a profile is loaded.
    const OdDbHostAppServices& kit = *m_pHost;
    EXPECT_EQ(m_pHost->getVerticalApplicationsMode(), 0xFFFFFFFFu);
    EXPECT_EQ(kit.OdDbHostAppServices::getVerticalApplicationsMode(), 0u);
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    EXPECT_EQ(pDb->getSysVar(L"VerticalApplicationsMode")->getInt64(), 0);

    // A by-name write of it reaches the kit's field only.
    const OdResBufPtr pMode = OdResBuf::newRb(160);
    pMode->setInt64(5);
    pDb->setSysVar(L"VerticalApplicationsMode", pMode.get());
    EXPECT_EQ(kit.OdDbHostAppServices::getVerticalApplicationsMode(), 5u);
    EXPECT_EQ(m_pHost->getVerticalApplicationsMode(), 0xFFFFFFFFu);

    // Resetting the store leaves the kit's own fields alone.
    m_pHost->OdDbHostAppServices::setPICKBOX(7);
    m_pHost->setOSMODE(1);
    m_pHost->SetVariablesDefault();
    EXPECT_EQ(m_pHost->getPICKBOX(), 3);
    EXPECT_EQ(m_pHost->getOSMODE(), 37);
    EXPECT_EQ(kit.OdDbHostAppServices::getPICKBOX(), 7);
    EXPECT_EQ(kit.OdDbHostAppServices::getOSMODE(), 1) << "the setter's copy stays with the kit";
}

TEST_F(RegisteredVariables, KitDeclaredSettersCopyIntoTheKitsField)
{
    const OdDbHostAppServices& kit = *m_pHost;
    m_pHost->setPLOTTRANSPARENCYOVERRIDE(2);
    EXPECT_EQ(m_pHost->getPLOTTRANSPARENCYOVERRIDE(), 2);
    EXPECT_EQ(kit.OdDbHostAppServices::getPLOTTRANSPARENCYOVERRIDE(), 2);
    m_pHost->setFONTALT(L"romans.shx");
    EXPECT_EQ(kit.OdDbHostAppServices::getFONTALT(), OdString(L"romans.shx"));
    m_pHost->setVerticalApplicationsMode(3);
    EXPECT_EQ(kit.OdDbHostAppServices::getVerticalApplicationsMode(), 3u);
}

} // namespace
