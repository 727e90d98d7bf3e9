#include "support/TqBuiltInCommandsFixture.h"
#include "support/TqFakeOneProfileManager.h"

#include <services/TqHostAppServicesImpl.h>
#include <services/TqHostAppServicesImplAlias.h>

#include <settings/TqFileLocationVariables.h>

#include <renderbase/TqGLDriverInfo.h>

#include <kernel/TqDocument.h>
#include <kernel/TqLanguageManager.h>
#include <kernel/TqPreferencesDrafting.h>
#include <kernel/TqResourcesImpl.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>
#include <kit/OdStaticRxObject.h>

#include <QScopeGuard>
#include <QStringList>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// The variables these tests watch; whatever else the command line
// announces meanwhile (its last prompt, say) is left out.
const std::set<QString> kWatched = {
    "SELECTBOX",    "PICKBOX",         "AUTOSNAP", "DYNASNAP", "TEXTED",   "DTEXTED",
    "OSNAPHATCH",   "OSOPTIONS",       "UOSNAP",   "PDFOSNAP", "DWFOSNAP", "DGNOSNAP",
    "SDI",          "FILETABSTATE",    "LANGUAGE", "SELECTIONEFFECT",
    "PRESELECTIONEFFECT", "ANNOAUTOSCALE", "WSCURRENT"};

// Writes down the names of the watched variables the editor announces as
// changed, in order.
class CTqChangedNames : public OdEditorReactor
{
public:
    void sysVarChanged(OdDbDatabase*, const OdString& name) override
    {
        if (kWatched.count(name.toQString()))
            m_names << name.toQString();
    }
    QStringList m_names;
};

// How a value is set: through the store's typed setter, or typed on the
// active document's command line as LISP's setvar.
enum class Road
{
    Typed,
    Lisp
};

std::string RoadName(const testing::TestParamInfo<Road>& info)
{
    return info.param == Road::Typed ? "Typed" : "Lisp";
}

} // namespace

// The host store with documents and command input, a set road per run, and
// the editor's changed notices of the watched variables written down.
class TqCoupledVariables : public TqBuiltInCommandsFixture, public testing::WithParamInterface<Road>
{
protected:
    void SetUp() override
    {
        TqBuiltInCommandsFixture::SetUp();
        if (GetParam() == Road::Lisp && !m_pLISPModule)
            GTEST_SKIP() << "the LISP engine is a module beside the program, not in this build";
        odedEditor()->addReactor(&m_changes);
        m_pDocument = Open();
    }
    void TearDown() override
    {
        odedEditor()->removeReactor(&m_changes);
        CTqGLDriverInfo::ResetAnswers();
        TqBuiltInCommandsFixture::TearDown();
    }

    // Sets the variable by the run's road. The result names who refused
    // it: the variable whose error the typed setter raised, or "setvar"
    // when LISP reported the setting rejected; empty when it went through.
    QString Set(const wchar_t* name, int value)
    {
        m_changes.m_names.clear();
        m_hub.m_output.clear();
        if (GetParam() == Road::Lisp) {
            const std::wstring line = QStringLiteral("(setvar \"%1\" %2)\n")
                                          .arg(QString::fromWCharArray(name))
                                          .arg(value)
                                          .toStdWString();
            Run(m_pDocument, line.c_str());
            const bool bRejected =
                Texts().filter(QStringLiteral("variable setting rejected")).size() > 0;
            return bRejected ? QStringLiteral("setvar") : QString();
        }
        try {
            SetTyped(QString::fromWCharArray(name), value);
        } catch (const OdError_InvalidSysvarValue& error) {
            return error.name().toQString();
        }
        return QString();
    }

    void SetTyped(const QString& name, int value)
    {
        CTqHostAppServices& host = *m_pHost;
        const auto s = static_cast<short>(value);
        if (name == "SELECTBOX")
            host.setSELECTBOX(value);
        else if (name == "AUTOSNAP")
            host.setAUTOSNAP(s);
        else if (name == "TEXTED")
            host.setTEXTED(s);
        else if (name == "OSNAPHATCH")
            host.setOSNAPHATCH(value);
        else if (name == "UOSNAP")
            host.setUOSNAP(s);
        else if (name == "SDI")
            host.setSDI(value != 0);
        else if (name == "FILETABSTATE")
            host.setFILETABSTATE(s);
        else if (name == "SELECTIONEFFECT")
            host.setSELECTIONEFFECT(s);
        else if (name == "PRESELECTIONEFFECT")
            host.setPRESELECTIONEFFECT(s);
        else
            FAIL() << "no typed setter for " << name.toStdString();
    }

    // The variable read by name, as LISP's getvar and the kit read it.
    int Value(const wchar_t* name) const
    {
        const OdResBufPtr pValue = m_pDocument->baseDatabase()->getSysVar(name);
        switch (pValue->restype()) {
        case OdResBuf::kRtInt16:
            return pValue->getInt16();
        case OdResBuf::kRtInt32:
            return pValue->getInt32();
        default:
            return pValue->getBool() ? 1 : 0;
        }
    }

    // The texts written by the refusals: the lines that are none of the
    // command line's own echo.
    QStringList Texts() const
    {
        QStringList texts;
        for (const CTqFakeSystemServices::Output& output : m_hub.m_output)
            texts << output.text;
        return texts;
    }
    // Whether the message was written once, as a line of the document.
    bool Said(const char* message) const
    {
        int nFound = 0;
        for (const CTqFakeSystemServices::Output& output : m_hub.m_output) {
            if (output.text.contains(QLatin1String(message))) {
                ++nFound;
                EXPECT_EQ(output.pDocument, m_pDocument);
            }
        }
        return nFound == 1;
    }
    // The refusal of a variable as this road reports it.
    QString RefusedAs(const char* variable) const
    {
        return GetParam() == Road::Lisp ? QStringLiteral("setvar") : QString(variable);
    }

    OdStaticRxObject<CTqChangedNames> m_changes;
    CTqDocument* m_pDocument = nullptr;
};

// Other names and computed values: each set reaches the variable it stands
// for through that variable's own setter, which checks, announces and
// records it under its own name.
TEST_P(TqCoupledVariables, AliasesAndComputedValuesChangeTheirTargets)
{
    struct Row
    {
        const char* why;
        std::function<void(CTqHostAppServices&)> prepare;
        const wchar_t* name;
        int value;
        const char* refusedBy;   // null: accepted
        std::vector<std::pair<const wchar_t*, int>> after;
        QStringList changed;
    };
    const auto noPreparation = [](CTqHostAppServices&) {};
    const auto mixedSnaps = [](CTqHostAppServices& host) {
        host.setPDFOSNAP(true);
        host.setDWFOSNAP(true);
        host.setDGNOSNAP(false);
    };
    const Row rows[] = {
        {"SELECTBOX is PICKBOX", [](CTqHostAppServices& host) { host.setPICKBOX(3); },
         L"SELECTBOX", 10, nullptr, {{L"PICKBOX", 10}, {L"SELECTBOX", 10}}, {"PICKBOX"}},
        {"beyond PICKBOX's range", noPreparation, L"SELECTBOX", 60, "PICKBOX",
         {{L"PICKBOX", 10}}, {}},
        {"not narrowed before the check", noPreparation, L"SELECTBOX", 65539, "PICKBOX",
         {{L"PICKBOX", 10}, {L"SELECTBOX", 10}}, {}},
        {"negative", noPreparation, L"SELECTBOX", -1, "PICKBOX", {{L"PICKBOX", 10}}, {}},
        {"AUTOSNAP is DYNASNAP", noPreparation, L"AUTOSNAP", 5, nullptr,
         {{L"DYNASNAP", 5}, {L"AUTOSNAP", 5}}, {"DYNASNAP"}},
        {"beyond DYNASNAP's range", noPreparation, L"AUTOSNAP", 64, "DYNASNAP",
         {{L"DYNASNAP", 5}}, {}},
        {"TEXTED hands on to DTEXTED", [](CTqHostAppServices& host) { host.setDTEXTED(2); },
         L"TEXTED", 1, nullptr, {{L"DTEXTED", 1}, {L"TEXTED", 1}}, {"TEXTED", "DTEXTED"}},
        {"TEXTED out of range changes nothing", noPreparation, L"TEXTED", 3, nullptr,
         {{L"DTEXTED", 1}, {L"TEXTED", 1}}, {}},
        {"OSNAPHATCH 1 clears bit 0", [](CTqHostAppServices& host) { host.setOSOPTIONS(3); },
         L"OSNAPHATCH", 1, nullptr, {{L"OSOPTIONS", 2}, {L"OSNAPHATCH", 1}}, {"OSOPTIONS"}},
        {"OSNAPHATCH 0 sets it again", noPreparation, L"OSNAPHATCH", 0, nullptr,
         {{L"OSOPTIONS", 3}, {L"OSNAPHATCH", 0}}, {"OSOPTIONS"}},
        {"any other value counts as 1", [](CTqHostAppServices& host) { host.setOSOPTIONS(1); },
         L"OSNAPHATCH", 5, nullptr, {{L"OSOPTIONS", 0}, {L"OSNAPHATCH", 1}}, {"OSOPTIONS"}},
        {"UOSNAP sets all three", mixedSnaps, L"UOSNAP", 1, nullptr,
         {{L"PDFOSNAP", 1}, {L"DWFOSNAP", 1}, {L"DGNOSNAP", 1}, {L"UOSNAP", 1}},
         {"UOSNAP", "DGNOSNAP"}},
        {"the value UOSNAP stored last still sets them",
         [](CTqHostAppServices& host) {
             host.setDWFOSNAP(false);
             host.setDGNOSNAP(false);
         },
         L"UOSNAP", 1, nullptr, {{L"PDFOSNAP", 1}, {L"DWFOSNAP", 1}, {L"DGNOSNAP", 1}},
         {"DWFOSNAP", "DGNOSNAP"}},
        {"UOSNAP 0 clears them", noPreparation, L"UOSNAP", 0, nullptr,
         {{L"PDFOSNAP", 0}, {L"DWFOSNAP", 0}, {L"DGNOSNAP", 0}, {L"UOSNAP", 0}},
         {"UOSNAP", "PDFOSNAP", "DWFOSNAP", "DGNOSNAP"}},
        {"UOSNAP out of range changes nothing", mixedSnaps, L"UOSNAP", 2, nullptr,
         {{L"PDFOSNAP", 1}, {L"DGNOSNAP", 0}, {L"UOSNAP", 2}}, {}},
        {"nor does a negative one", noPreparation, L"UOSNAP", -1, nullptr,
         {{L"PDFOSNAP", 1}, {L"DGNOSNAP", 0}}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        row.prepare(*m_pHost);
        const QString refusedBy = Set(row.name, row.value);
        EXPECT_EQ(refusedBy, row.refusedBy ? RefusedAs(row.refusedBy) : QString());
        for (const auto& expected : row.after)
            EXPECT_EQ(Value(expected.first), expected.second)
                << QString::fromWCharArray(expected.first).toStdString();
        EXPECT_EQ(m_changes.m_names, row.changed) << m_changes.m_names.join('|').toStdString();
        EXPECT_TRUE(Texts().filter(QStringLiteral("supported")).isEmpty());
    }
    // UOSNAP reads 2 while the three differ.
    mixedSnaps(*m_pHost);
    EXPECT_EQ(m_pHost->getUOSNAP(), 2);
}

// SDI 1 needs a single drawing and turns the file tabs off first; under SDI
// 1 the tabs refuse to come back. A refusal is a message, the value kept,
// no error.
TEST_P(TqCoupledVariables, SingleDocumentModeAndFileTabsGuardEachOther)
{
    m_pHost->setFILETABSTATE(1);
    CTqDocument* pSecond = Open(false);
    EXPECT_EQ(Set(L"SDI", 1), QString());
    EXPECT_TRUE(Said("The SDI variable cannot be reset unless there is only one drawing open."))
        << Texts().join('|').toStdString();
    EXPECT_EQ(Value(L"SDI"), 0);
    EXPECT_EQ(Value(L"FILETABSTATE"), 1);
    EXPECT_TRUE(m_changes.m_names.isEmpty());

    m_pManager->CloseDocument(pSecond);
    EXPECT_EQ(Set(L"SDI", 1), QString());
    EXPECT_EQ(m_changes.m_names, QStringList({"FILETABSTATE", "SDI"}));
    EXPECT_EQ(Value(L"SDI"), 1);
    EXPECT_EQ(Value(L"FILETABSTATE"), 0);

    EXPECT_EQ(Set(L"FILETABSTATE", 1), QString());
    EXPECT_TRUE(Said("Value not supported when SDI = 1")) << Texts().join('|').toStdString();
    EXPECT_EQ(Value(L"FILETABSTATE"), 0);
    EXPECT_EQ(Set(L"SDI", 1), QString()) << "the same value";
    EXPECT_TRUE(m_changes.m_names.isEmpty());

    EXPECT_EQ(Set(L"SDI", 0), QString());
    EXPECT_EQ(Set(L"FILETABSTATE", 1), QString());
    EXPECT_EQ(Value(L"FILETABSTATE"), 1);
    EXPECT_EQ(Set(L"FILETABSTATE", 2), RefusedAs("FILETABSTATE"));
    EXPECT_TRUE(Texts().filter(QStringLiteral("SDI")).isEmpty());
}

// Selection effects need shader filtering: without it 1 is refused by
// message, 0 still goes through; with it either takes the other along.
TEST_P(TqCoupledVariables, SelectionEffectsFollowEachOtherWhereShadersFilter)
{
    m_pHost->setSELECTIONEFFECT(0);
    EXPECT_EQ(Value(L"PRESELECTIONEFFECT"), 0);

    CTqGLDriverInfo::Answers answers;
    answers.bShaderFiltering = false;
    CTqGLDriverInfo::SetAnswers(answers);
    for (const wchar_t* name : {L"SELECTIONEFFECT", L"PRESELECTIONEFFECT"}) {
        SCOPED_TRACE(QString::fromWCharArray(name).toStdString());
        EXPECT_EQ(Set(name, 1), QString());
        EXPECT_TRUE(Said("Colored entity highlighting is not supported by detected hardware."))
            << Texts().join('|').toStdString();
        EXPECT_EQ(Value(L"SELECTIONEFFECT"), 0);
        EXPECT_EQ(Value(L"PRESELECTIONEFFECT"), 0);
        EXPECT_EQ(Set(name, 0), QString());
        EXPECT_TRUE(Texts().filter(QStringLiteral("Colored")).isEmpty());
    }

    CTqGLDriverInfo::ResetAnswers();
    EXPECT_EQ(Set(L"PRESELECTIONEFFECT", 1), QString());
    EXPECT_EQ(m_changes.m_names, QStringList({"PRESELECTIONEFFECT", "SELECTIONEFFECT"}));
    EXPECT_EQ(Value(L"SELECTIONEFFECT"), 1);
    EXPECT_EQ(Set(L"SELECTIONEFFECT", 0), QString());
    EXPECT_EQ(m_changes.m_names, QStringList({"SELECTIONEFFECT", "PRESELECTIONEFFECT"}));
    EXPECT_EQ(Value(L"PRESELECTIONEFFECT"), 0);
    EXPECT_EQ(Set(L"SELECTIONEFFECT", 2), RefusedAs("SELECTIONEFFECT"));
    EXPECT_EQ(Value(L"SELECTIONEFFECT"), 0);
}

INSTANTIATE_TEST_SUITE_P(BothRoads, TqCoupledVariables,
                         testing::Values(Road::Typed, Road::Lisp), RoadName);

// The variables kept outside the store and the language check, through the
// typed accessors.
class TqVariablesKeptElsewhere : public TqBuiltInCommandsFixture
{
protected:
    void SetUp() override
    {
        TqBuiltInCommandsFixture::SetUp();
        m_hub.m_pProfileManager = &m_profiles;
        odedEditor()->addReactor(&m_changes);
        m_language = CTqFileLocationVariables::GetLANGUAGE();
    }
    void TearDown() override
    {
        CTqFileLocationVariables::SetLANGUAGE(m_language);
        CTqLanguageManager::Install(nullptr);
        NTqHostState::SetAutomationQuery(nullptr);
        odedEditor()->removeReactor(&m_changes);
        m_hub.m_pProfileManager = nullptr;
        TqBuiltInCommandsFixture::TearDown();
    }

    template <typename Set>
    static OdString RefusedName(Set set)
    {
        try {
            set();
        } catch (const OdError_InvalidSysvarValue& error) {
            return error.name();
        }
        return OdString();
    }

    CTqPreferencesDrafting* Drafting()
    {
        return m_profiles.ProfileGetCurrent()->GetPreferences()->Drafting();
    }

    CTqFakeOneProfileManager m_profiles;
    OdStaticRxObject<CTqChangedNames> m_changes;
    int m_language = 0;
};

// The model and the layouts keep a value each in the profile; without a
// drawing the model's is read and a set is refused. Nothing is announced.
TEST_F(TqVariablesKeptElsewhere, AnnotationAutoscaleLivesInTheProfile)
{
    Drafting()->SetModelAnnoautoscaleValue(2);
    Drafting()->SetSheetAnnoautoscaleValue(-3);
    EXPECT_EQ(m_pHost->getANNOAUTOSCALE(), 2) << "no drawing: the model's";
    EXPECT_EQ(RefusedName([this] { m_pHost->setANNOAUTOSCALE(1); }), OdString(L"ANNOAUTOSCALE"));
    EXPECT_EQ(Drafting()->GetModelAnnoautoscaleValue(), 2);

    CTqDocument* pDocument = Open();
    OdDbDatabase* pDb = pDocument->baseDatabase();
    ASSERT_TRUE(pDb->getTILEMODE());
    EXPECT_EQ(m_pHost->getANNOAUTOSCALE(), 2);
    m_pHost->setANNOAUTOSCALE(4);
    EXPECT_EQ(Drafting()->GetModelAnnoautoscaleValue(), 4);
    EXPECT_EQ(Drafting()->GetSheetAnnoautoscaleValue(), -3);

    pDb->setTILEMODE(false);
    EXPECT_EQ(m_pHost->getANNOAUTOSCALE(), -3) << "a layout: the sheets'";
    m_pHost->setANNOAUTOSCALE(7);   // beyond -4..4, yet kept
    EXPECT_EQ(Drafting()->GetSheetAnnoautoscaleValue(), 7);
    EXPECT_EQ(Drafting()->GetModelAnnoautoscaleValue(), 4);
    EXPECT_EQ(pDb->getSysVar(L"ANNOAUTOSCALE")->getInt16(), 7);
    EXPECT_FALSE(m_changes.m_names.contains("ANNOAUTOSCALE"));
}

// A language the manager does not support is refused by message and error;
// a supported one is stored and announced.
TEST_F(TqVariablesKeptElsewhere, LanguageMustBeSupported)
{
    CTqLanguageManager languages({{true, CTqString(L"System"), CTqString(L"/en")},
                                  {true, CTqString(L"Deutsch"), CTqString(L"/de")},
                                  {false, CTqString(L"Klingon"), CTqString(L"/tlh")}});
    CTqLanguageManager::Install(&languages);
    CTqFileLocationVariables::SetLANGUAGE(0);
    m_pHost->setLANGUAGE(1);
    EXPECT_EQ(m_pHost->getLANGUAGE(), 1);
    EXPECT_EQ(m_changes.m_names, QStringList({"LANGUAGE"}));

    m_changes.m_names.clear();
    m_hub.m_output.clear();
    EXPECT_EQ(RefusedName([this] { m_pHost->setLANGUAGE(2); }), OdString(L"LANGUAGE"));
    EXPECT_EQ(m_hub.Texts(), QStringList({"Specified language: Klingon is not supported."}));
    EXPECT_EQ(RefusedName([this] { m_pHost->setLANGUAGE(23); }), OdString(L"LANGUAGE"))
        << "an id the manager does not know";
    EXPECT_EQ(m_pHost->getLANGUAGE(), 1);
    EXPECT_TRUE(m_changes.m_names.isEmpty());
}

// Until there is a user-interface manager there is no workspace: the name
// reads empty and every name is refused.
TEST_F(TqVariablesKeptElsewhere, WorkspaceWithoutAUserInterfaceManager)
{
    Open();
    EXPECT_EQ(m_pHost->getWSCURRENT(), OdString());
    for (const wchar_t* name : {L"Drafting", L""}) {
        EXPECT_EQ(RefusedName([this, name] { m_pHost->setWSCURRENT(OdString(name)); }),
                  OdString(L"WSCURRENT"));
    }
    EXPECT_TRUE(m_changes.m_names.isEmpty());
}

// In an automation server the product may do without file tabs: then
// FILETABSTATE reads 0 whatever it holds.
TEST_F(TqVariablesKeptElsewhere, FileTabsReadOffInAnAutomationServerThatHidesThem)
{
    m_dir.WriteFile(CTqResourcesImpl::kFileName, "[Switches]\nFileTabsOffInAutomation=yes\n");
    CTqResourcesImpl resources(m_dir.path());
    ASSERT_TRUE(resources.LoadError().isEmpty()) << resources.LoadError().toStdString();
    CTqResources* pOld = GetTqResources();
    SetTqResources(&resources);
    const auto restore = qScopeGuard([pOld] { SetTqResources(pOld); });

    m_pHost->setFILETABSTATE(1);
    EXPECT_EQ(m_pHost->getFILETABSTATE(), 1) << "no automation server";
    bool bAutomation = true;
    NTqHostState::SetAutomationQuery([&bAutomation] { return bAutomation; });
    EXPECT_EQ(m_pHost->getFILETABSTATE(), 0);
    SetTqResources(pOld);
    EXPECT_EQ(m_pHost->getFILETABSTATE(), pOld && pOld->IsFileTabsOffInAutomation() ? 0 : 1);
    SetTqResources(&resources);
    bAutomation = false;
    EXPECT_EQ(m_pHost->getFILETABSTATE(), 1);
}
