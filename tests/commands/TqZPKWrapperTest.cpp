#include "TqLISPBridgeFixture.h"

#include <api/TqApiResBufs.h>
#include <api/ZPKWrapper.h>
#include <commands/TqSendCommand.h>

#include "support/TqDocumentParts.h"
#include "support/TqTestInputAnswers.h"

#include <kit/OdEdCommandStack.h>
#include <kit/OdRxObjectImpl.h>

#include <cmath>
#include <cwchar>
#include <functional>

namespace {

constexpr const OdChar* kWrapperGroup = L"TQ_ZPK_WRAPPER_TESTS";

// A command whose body the test gives.
class CTqWrapperTestCommand : public OdEdCommand
{
public:
    void Init(const OdString& name, std::function<void()> body)
    {
        m_name = name;
        m_body = std::move(body);
    }
    const OdString groupName() const override { return kWrapperGroup; }
    const OdString globalName() const override { return m_name; }
    void execute(OdEdCommandContext*) override { m_body(); }

private:
    OdString m_name;
    std::function<void()> m_body;
};

// A list the interface releases whole.
struct CTqApiList
{
    explicit CTqApiList(CTqAPI& api) : m_api(api) {}
    ~CTqApiList() { m_api.zpk_relrbW(m_pHead); }

    zpk_resbufW* Add(int type)
    {
        zpk_resbufW* pNode = m_api.zpk_newrbW(type);
        if (m_pLast)
            m_pLast->next = pNode;
        else
            m_pHead = pNode;
        m_pLast = pNode;
        return pNode;
    }
    void AddText(int type, const wchar_t* text)
    {
        zpk_resbufW* pNode = Add(type);
        pNode->value.text = m_api.zpk_strmallocW(static_cast<int>(std::wcslen(text)));
        std::wcscpy(pNode->value.text, text);
    }
    void AddReal(double value) { Add(5001)->value.real = value; }
    zpk_resbufW* AddPoint(int type, double x, double y, double z)
    {
        zpk_resbufW* pNode = Add(type);
        pNode->value.point[0] = x;
        pNode->value.point[1] = y;
        pNode->value.point[2] = z;
        return pNode;
    }

    CTqAPI& m_api;
    zpk_resbufW* m_pHead = nullptr;
    zpk_resbufW* m_pLast = nullptr;
};

class TqZPKWrapperTest : public TqLISPBridgeFixture
{
protected:
    void TearDown() override
    {
        odedRegCmds()->removeGroup(kWrapperGroup);
        TqLISPBridgeFixture::TearDown();
    }

    void Add(const OdString& name, std::function<void()> body)
    {
        OdSmartPtr<CTqWrapperTestCommand> pCommand =
            OdRxObjectImpl<CTqWrapperTestCommand>::createObject();
        pCommand->Init(name, std::move(body));
        odedRegCmds()->addCommand(pCommand);
    }

    // One raw input request of a running command.
    OdResBufPtr Ask(const OdChar* prompt)
    {
        return TqAskRawInput(m_pDocument, prompt);
    }

    CZPKWrapper& Api() { return *m_pDocument->GetZPKWrapper(); }
};

} // namespace

TEST_F(TqZPKWrapperTest, CmdRunsACommandWithItsArgumentsAndPointsAtTheElevation)
{
    std::vector<OdResBufPtr> answers;
    Add(L"ASK3", [&] {
        for (const OdChar* prompt : {L"Name", L"Size", L"Where"})
            answers.push_back(Ask(prompt));
    });
    CTqApiList elevation(Api());
    elevation.AddReal(4.0);
    ASSERT_EQ(Api().zpk_setvarW(L"elevation", elevation.m_pHead), 5100);

    CTqApiList list(Api());
    list.AddText(5005, L"ASK3");
    list.AddText(5005, L"box");
    list.AddReal(2.5);
    zpk_resbufW* pPoint = list.AddPoint(5002, 1.0, 2.0, 99.0);
    EXPECT_EQ(Api().zpk_cmdW(list.m_pHead), 5100);

    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]->restype(), 5005);
    EXPECT_EQ(answers[0]->getString(), OdString(L"box"));
    EXPECT_EQ(answers[1]->restype(), 5001);
    EXPECT_EQ(answers[1]->getDouble(), 2.5);
    EXPECT_EQ(answers[2]->restype(), 5009);
    EXPECT_EQ(answers[2]->getPoint3d(), OdGePoint3d(1.0, 2.0, 4.0));
    // The caller's list tells what was sent.
    EXPECT_EQ(pPoint->type, 5009);
    EXPECT_EQ(pPoint->value.point[2], 4.0);
}

TEST_F(TqZPKWrapperTest, CmdResultsFollowTheSend)
{
    Add(L"CANCELLED", [] { throw OdEdCancel(); });
    Add(L"FAILED", [] { throw OdError(eInvalidInput); });
    struct Row
    {
        const wchar_t* command;
        int expected;
    };
    for (const Row& row : {Row{L"CANCELLED", -5002}, Row{L"FAILED", -5001}}) {
        SCOPED_TRACE(QString::fromWCharArray(row.command).toStdString());
        CTqApiList list(Api());
        list.AddText(5005, row.command);
        EXPECT_EQ(Api().zpk_cmdW(list.m_pHead), row.expected);
    }
    // A kind the kit has no form for is not sent.
    CTqApiList unsupported(Api());
    unsupported.Add(5011);
    EXPECT_EQ(Api().zpk_cmdW(unsupported.m_pHead), -5001);
}

TEST_F(TqZPKWrapperTest, AnEmptyCmdCancelsTheWaitingRequest)
{
    std::vector<int> answers;
    Add(L"WAIT", [&] { answers.push_back(Ask(L"Anything")->restype()); });
    int nested = 0;
    CTqTestInputAnswers::Answer("an empty command list", [&](CTqDocument*) {
        nested = Api().zpk_cmdW(nullptr);
    });
    EXPECT_EQ(Type(L"WAIT\n")->restype(), 5000);
    EXPECT_EQ(answers, std::vector<int>({-5002}));
    EXPECT_EQ(nested, 5100) << "the list was handed to the waiting request";
}

TEST_F(TqZPKWrapperTest, VariablesRoundTripByKind)
{
    struct Row
    {
        const wchar_t* name;
        std::function<void(CTqApiList&)> fill;
        std::function<void(const zpk_resbufW&)> check;
    };
    const Row rows[] = {
        {L"snapang", [](CTqApiList& list) { list.AddReal(0.25); },
         [](const zpk_resbufW& node) {
             EXPECT_EQ(node.type, 5001);
             EXPECT_EQ(node.value.real, 0.25);
         }},
        {L"MENUECHO",
         [](CTqApiList& list) { list.Add(5003)->value.shortInt = 3; },
         [](const zpk_resbufW& node) {
             EXPECT_EQ(node.type, 5003);
             EXPECT_EQ(node.value.shortInt, 3);
         }},
        {L"CDEFAULTCOLOR",
         [](CTqApiList& list) { list.Add(5010)->value.longInt = 70000; },
         [](const zpk_resbufW& node) {
             EXPECT_EQ(node.type, 5010);
             EXPECT_EQ(node.value.longInt, 70000);
         }},
        {L"AutoNewName", [](CTqApiList& list) { list.AddText(5005, L"DRAFT_"); },
         [](const zpk_resbufW& node) {
             EXPECT_EQ(node.type, 5005);
             EXPECT_STREQ(node.value.text, L"DRAFT_");
         }},
        {L"LIMMAX", [](CTqApiList& list) { list.AddPoint(5002, 30.0, 20.0, 0.0); },
         [](const zpk_resbufW& node) {
             EXPECT_EQ(node.type, 5002);
             EXPECT_EQ(node.value.point[0], 30.0);
             EXPECT_EQ(node.value.point[1], 20.0);
             EXPECT_EQ(node.value.point[2], 0.0);
         }},
        {L"LASTPOINT", [](CTqApiList& list) { list.AddPoint(5009, 1.0, 2.0, 3.0); },
         [](const zpk_resbufW& node) {
             EXPECT_EQ(node.type, 5009);
             EXPECT_EQ(node.value.point[2], 3.0);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.name).toStdString());
        CTqApiList value(Api());
        // A comment node before the value is no value.
        value.AddText(999, L"comment");
        row.fill(value);
        EXPECT_EQ(Api().zpk_setvarW(row.name, value.m_pHead), 5100);
        CTqApiList read(Api());
        zpk_resbufW* pNode = read.Add(5000);
        ASSERT_EQ(Api().zpk_getvarW(row.name, pNode), 5100);
        EXPECT_EQ(pNode->next, nullptr);
        row.check(*pNode);
        // The same value again changes nothing and still succeeds.
        EXPECT_EQ(Api().zpk_setvarW(row.name, value.m_pHead), 5100);
    }
}

TEST_F(TqZPKWrapperTest, VariableRefusals)
{
    CTqApiList text(Api());
    text.AddText(5005, L"other.dwg");
    m_hub.m_output.clear();
    EXPECT_EQ(Api().zpk_setvarW(L"dwgname", text.m_pHead), 5019);
    EXPECT_EQ(Lines(), QStringList({"DWGNAME is read only.\n"}));

    CTqApiList read(Api());
    zpk_resbufW* pNode = read.Add(5000);
    EXPECT_EQ(Api().zpk_getvarW(L"NOSUCHVARIABLE", pNode), -5001);
    EXPECT_EQ(Api().zpk_setvarW(L"NOSUCHVARIABLE", text.m_pHead), -5001);
    EXPECT_EQ(Api().zpk_setvarW(L"MENUECHO", text.m_pHead), -5001) << "a text for a number";

    // The system-level object has no drawing.
    CZPKWrapper unbound;
    EXPECT_EQ(unbound.zpk_getvarW(L"MENUECHO", pNode), -5001);
}

TEST_F(TqZPKWrapperTest, PromptWritesTheTextUnchanged)
{
    m_hub.m_output.clear();
    EXPECT_EQ(Api().zpk_promptW(L"\nPick <a> & b: "), 5100);
    EXPECT_EQ(Lines(), QStringList({"\nPick <a> & b: "}));
}

// Values the variables above do not show: angles reach callers as reals,
// and kinds without an interface form are refused.
TEST(TqApiResBufs, KitValuesToNodes)
{
    CZPKWrapper api;
    zpk_resbufW node{};
    OdResBufPtr pAngle = OdResBuf::newRb(5004);
    pAngle->setDouble(1.5);
    ASSERT_EQ(TqApiNodeFromValue(api, *pAngle, &node), 5100);
    EXPECT_EQ(node.type, 5001);
    EXPECT_EQ(node.value.real, 1.5);

    OdResBufPtr pBool = OdResBuf::newRb(290);
    pBool->setBool(true);
    ASSERT_EQ(TqApiNodeFromValue(api, *pBool, &node), 5100);
    EXPECT_EQ(node.type, 5003);
    EXPECT_EQ(node.value.shortInt, 1);

    node.type = 1;
    EXPECT_EQ(TqApiNodeFromValue(api, *OdResBuf::newRb(5007), &node), -5001);
    EXPECT_EQ(node.type, 1) << "left as it was";
}

TEST(TqApiResBufs, ListsToChainsCountNodesAndSkipComments)
{
    CZPKWrapper api;
    CTqApiList list(api);
    list.AddText(999, L"note");
    list.AddText(5005, L"first");
    list.AddText(999, L"note");
    list.Add(5003)->value.shortInt = -2;
    list.AddReal(0.5);
    OdResBufPtr pChain;
    ASSERT_EQ(TqApiListToChain(list.m_pHead, pChain, 2), 5100);
    ASSERT_FALSE(pChain.isNull());
    EXPECT_EQ(pChain->getString(), OdString(L"first"));
    ASSERT_FALSE(pChain->next().isNull());
    EXPECT_EQ(pChain->next()->getInt16(), -2);
    EXPECT_TRUE(pChain->next()->next().isNull());

    list.Add(5011);
    const OdResBufPtr pBefore = pChain;
    EXPECT_EQ(TqApiListToChain(list.m_pHead, pChain), -5001);
    EXPECT_EQ(pChain.get(), pBefore.get()) << "left as it was";
}
