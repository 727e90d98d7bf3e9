#include "support/TqPrinters.h"
#include "support/TqTestKitSession.h"

#include <kernel/TqEditor.h>
#include <kernel/TqModule.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class KitRunning : public ::testing::Test
{
protected:
    void SetUp() override { m_kit.Start(&m_services); }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
};

class NameReactor : public OdEditorReactor
{
public:
    NameReactor(std::vector<std::string>* pLog, std::string name)
        : m_pLog(pLog), m_name(std::move(name))
    {
    }
    void sysVarChanged(OdDbDatabase*, const OdString& name) override
    {
        m_pLog->push_back(m_name + ":" + name.toUtf8());
    }

private:
    std::vector<std::string>* m_pLog;
    std::string m_name;
};

using Reactor = OdStaticRxObject<NameReactor>;

} // namespace

TEST_F(KitRunning, CreatingTheEditorNeedsItsClassRegistered)
{
    try {
        CTqEditor::createObject();
        ADD_FAILURE() << "created without a registered class";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eNotRegistered);
    }
    CTqEditor::rxInit();
    const CTqEditorPtr pEditor = CTqEditor::createObject();
    ASSERT_FALSE(pEditor.isNull());
    EXPECT_EQ(pEditor->isA(), CTqEditor::desc());
    EXPECT_TRUE(pEditor->isKindOf(OdEditorImpl::desc()));
    CTqEditor::rxUninit();
}

// The host's kit start puts its editor in the kit's place with the kit
// editor's reactors; its stop hands every reactor back.
TEST_F(KitRunning, TheProgramEditorTakesTheKitEditorsPlaceAndHandsItsReactorsBack)
{
    std::vector<std::string> log;
    Reactor fromModule(&log, "module");
    Reactor fromShell(&log, "shell");
    CTqEditor::rxInit();
    const OdEditorImplPtr pKitEditor = odedEditor();
    pKitEditor->addReactor(&fromModule);

    CTqEditorPtr pProgramEditor = CTqEditor::createObject();
    pProgramEditor->CopyFrom(pKitEditor);
    odrxSysRegistry()->putAt(OdEd::kEditorKey, pProgramEditor);
    odrxSysRegistry()->putAt(OdEd::kRxEventKey, pProgramEditor);
    EXPECT_EQ(odedEditor(), pProgramEditor);
    odedEditor()->addReactor(&fromShell);
    odedEditor()->fire_sysVarChanged(nullptr, L"LANGUAGE");
    EXPECT_EQ(log, (std::vector<std::string>{"module:LANGUAGE", "shell:LANGUAGE"}));

    pProgramEditor->CopyTo(pKitEditor);
    pProgramEditor->Clear();
    EXPECT_TRUE(pProgramEditor->reactors().empty());
    odrxSysRegistry()->putAt(OdEd::kEditorKey, pKitEditor);
    odrxSysRegistry()->putAt(OdEd::kRxEventKey, pKitEditor);
    pProgramEditor.release();
    log.clear();
    odedEditor()->fire_sysVarChanged(nullptr, L"LANGUAGE");
    EXPECT_EQ(log, (std::vector<std::string>{"module:LANGUAGE", "shell:LANGUAGE"}))
        << "each reactor once, in the order they were added";

    EXPECT_THROW(CTqEditorPtr(CTqEditor::createObject())->CopyFrom(nullptr), OdError);
    pKitEditor->removeReactor(&fromModule);
    pKitEditor->removeReactor(&fromShell);
    CTqEditor::rxUninit();
}

TEST(CTqEditor, AVetoCountsOnlyWhileAllowedAndIsReportedOnce)
{
    OdStaticRxObject<OdEditorReactor> quiet;
    OdStaticRxObject<OdEditorReactor> vetoing;
    const std::vector<OdEditorReactorPtr> reactors{&quiet, OdEditorReactorPtr(), &vetoing};

    EXPECT_FALSE(vetoing.veto()) << "not allowed yet";
    EXPECT_FALSE(CTqEditor::IsVeto(reactors));

    EXPECT_TRUE(CTqEditor::AllowVeto(reactors)) << "an empty entry is skipped";
    EXPECT_TRUE(vetoing.veto());
    EXPECT_TRUE(CTqEditor::IsVeto(reactors));
    EXPECT_FALSE(CTqEditor::IsVeto(reactors)) << "reported once";
    EXPECT_EQ(quiet.vetoByte(), 0);
    EXPECT_FALSE(vetoing.veto()) << "asking ended with the answer";
}
