#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Writes "<name>:<event>" into a shared log; a hook may act from inside a
// notification.
class LogReactor : public OdEditorReactor
{
public:
    LogReactor(std::vector<std::string>* pLog, std::string name)
        : m_pLog(pLog), m_name(std::move(name))
    {
    }

    void sysVarChanged(OdDbDatabase* pDb, const OdString& name) override
    {
        record(std::string("changed ") + name.toUtf8() + (pDb ? " db" : " no db"));
    }
    void beginQuit() override
    {
        record("beginQuit");
        if (m_onBeginQuit)
            m_onBeginQuit(*this);
    }
    void quitAborted() override { record("quitAborted"); }
    void quitWillStart() override { record("quitWillStart"); }
    void pickfirstModified() override
    {
        record("pickfirst");
        if (m_onPickfirst)
            m_onPickfirst(*this);
    }

    std::function<void(LogReactor&)> m_onBeginQuit;
    std::function<void(LogReactor&)> m_onPickfirst;

private:
    void record(const std::string& event) { m_pLog->push_back(m_name + ":" + event); }

    std::vector<std::string>* m_pLog;
    std::string m_name;
};

using Reactor = OdStaticRxObject<LogReactor>;

class EditorNotifications : public KitStarted
{
protected:
    void SetUp() override
    {
        KitStarted::SetUp();
        m_pEditor = OdEditorImpl::createObject();
    }
    void TearDown() override
    {
        m_pEditor.release();
        KitStarted::TearDown();
    }

    std::vector<std::string> m_log;
    Reactor m_a{&m_log, "a"};
    Reactor m_b{&m_log, "b"};
    Reactor m_c{&m_log, "c"};
    OdEditorImplPtr m_pEditor;
};

} // namespace

TEST_F(EditorNotifications, ReactorsHearEachNotificationOnceInTheOrderTheyWereAdded)
{
    m_pEditor->addReactor(&m_b);
    m_pEditor->addReactor(&m_a);
    m_pEditor->addReactor(&m_b);   // already there: keeps its place, told once
    m_pEditor->fire_sysVarChanged(nullptr, L"OSMODE");
    EXPECT_EQ(m_log,
              (std::vector<std::string>{"b:changed OSMODE no db", "a:changed OSMODE no db"}));

    m_log.clear();
    m_pEditor->removeReactor(&m_b);
    m_pEditor->removeReactor(&m_c);   // never added: nothing happens
    m_pEditor->fire_sysVarChanged(nullptr, L"OSMODE");
    EXPECT_EQ(m_log, (std::vector<std::string>{"a:changed OSMODE no db"}));
    EXPECT_THROW(m_pEditor->addReactor(nullptr), OdError);
}

TEST_F(EditorNotifications, ReactorsMayChangeTheListWhileBeingTold)
{
    for (Reactor* pReactor : {&m_a, &m_b, &m_c})
        m_pEditor->addReactor(pReactor);
    // a removes itself and c, and adds a newcomer: c hears nothing more, the
    // newcomer only the next notification.
    Reactor newcomer(&m_log, "new");
    m_a.m_onPickfirst = [&](LogReactor& self) {
        m_pEditor->removeReactor(&self);
        m_pEditor->removeReactor(&m_c);
        m_pEditor->addReactor(&newcomer);
    };
    m_pEditor->fire_pickfirstModified();
    EXPECT_EQ(m_log, (std::vector<std::string>{"a:pickfirst", "b:pickfirst"}));

    m_log.clear();
    m_pEditor->fire_pickfirstModified();
    EXPECT_EQ(m_log, (std::vector<std::string>{"b:pickfirst", "new:pickfirst"}));
    EXPECT_EQ(m_pEditor->reactors().size(), 2u) << "removed entries are gone after the round";
    m_pEditor->removeReactor(&newcomer);   // it lives on this stack
}

TEST_F(EditorNotifications, AReactorsExceptionStopsTheRoundAndReachesTheCaller)
{
    m_pEditor->addReactor(&m_a);
    m_pEditor->addReactor(&m_b);
    m_a.m_onPickfirst = [&](LogReactor& self) {
        m_pEditor->removeReactor(&self);
        throw OdError(eInvalidInput);
    };
    EXPECT_THROW(m_pEditor->fire_pickfirstModified(), OdError);
    EXPECT_EQ(m_log, (std::vector<std::string>{"a:pickfirst"}));

    m_log.clear();
    m_pEditor->fire_pickfirstModified();
    EXPECT_EQ(m_log, (std::vector<std::string>{"b:pickfirst"}))
        << "the removal made before the exception took effect and the list is sound";
}

TEST_F(EditorNotifications, AVetoInBeginQuitEndsTheRoundAndEveryReactorHearsQuitAborted)
{
    struct Case
    {
        const char* why;
        std::function<void(LogReactor&)> vetoOf;
    };
    const Case cases[] = {
        {"veto byte", [](LogReactor& self) { EXPECT_TRUE(self.veto()); }},
        {"cancel thrown", [](LogReactor&) { throw OdEdCancel(); }},
    };
    for (Reactor* pReactor : {&m_a, &m_b, &m_c})
        m_pEditor->addReactor(pReactor);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        m_log.clear();
        m_b.m_onBeginQuit = row.vetoOf;
        EXPECT_TRUE(m_pEditor->fire_beginQuit());
        EXPECT_EQ(m_log, (std::vector<std::string>{"a:beginQuit", "b:beginQuit", "a:quitAborted",
                                                   "b:quitAborted", "c:quitAborted"}));
        EXPECT_EQ(m_b.vetoByte(), 0) << "the veto was answered and is not reported again";
    }

    m_log.clear();
    m_b.m_onBeginQuit = nullptr;
    EXPECT_FALSE(m_pEditor->fire_beginQuit());
    m_pEditor->fire_quitWillStart();
    EXPECT_EQ(m_log, (std::vector<std::string>{"a:beginQuit", "b:beginQuit", "c:beginQuit",
                                               "a:quitWillStart", "b:quitWillStart",
                                               "c:quitWillStart"}));
    EXPECT_FALSE(m_a.veto()) << "outside a question a veto has no effect";
    EXPECT_EQ(m_a.vetoByte(), 0);
}

TEST_F(EditorNotifications, OnlyACancelIsAVetoOtherExceptionsReachTheCaller)
{
    m_pEditor->addReactor(&m_a);
    m_pEditor->addReactor(&m_b);
    m_a.m_onBeginQuit = [](LogReactor&) { throw OdError(eInvalidInput); };
    EXPECT_THROW(m_pEditor->fire_beginQuit(), OdError);
    EXPECT_EQ(m_log, (std::vector<std::string>{"a:beginQuit"}))
        << "no quitAborted, no more asking";
    EXPECT_EQ(m_a.vetoByte(), 0);
}

namespace {

// A host's editor, put in the kit's place.
class HostEditor : public OdEditorImpl
{
};

} // namespace

TEST_F(KitStarted, TheEditorIsTheKitsUntilAHostReplacesItAndAStopBringsItBack)
{
    const OdEditorImplPtr pKitEditor = odedEditor();
    ASSERT_FALSE(pKitEditor.isNull());
    EXPECT_EQ(pKitEditor->isA(), OdEditorImpl::desc());
    EXPECT_EQ(odrxEvent(), pKitEditor) << "one object is both editor and event source";

    const OdEditorImplPtr pHostEditor = OdRxObjectImpl<HostEditor>::createObject();
    odrxSysRegistry()->putAt(OdEd::kEditorKey, pHostEditor);
    odrxSysRegistry()->putAt(OdEd::kRxEventKey, pHostEditor);
    EXPECT_EQ(odedEditor(), pHostEditor);
    EXPECT_EQ(odrxEvent(), pHostEditor);

    odrxSysRegistry()->putAt(OdEd::kEditorKey, OdRxObjectImpl<TestCircle>::createObject());
    EXPECT_THROW(odedEditor(), OdError_NotThatKindOfClass);

    odUninitialize();
    EXPECT_TRUE(odedEditor().isNull()) << "no editor while the kit is stopped";
    odInitialize(&m_services);
    registerTestClasses();
    const OdEditorImplPtr pRestarted = odedEditor();
    ASSERT_FALSE(pRestarted.isNull());
    EXPECT_NE(pRestarted, pHostEditor);
    EXPECT_EQ(pRestarted->isA(), OdEditorImpl::desc()) << "the kit's own editor again";
    EXPECT_EQ(pHostEditor->numRefs(), 1u) << "the stop let go of the host's editor";
}
