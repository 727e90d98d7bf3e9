#include "support/TqScalarInputFixture.h"

#include "support/TqTestInputAnswers.h"
#include "support/TqProgramContext.h"

#include <commands/TqSendCommand.h>
#include <documents/TqDocumentImpl.h>
#include <input/TqUserIOImpl.h>

#include <kernel/TqExpressionParser.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdEdCommandStack.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdRxObjectImpl.h>

namespace
{

constexpr const OdChar* kGroup = L"TQ_SCALAR_INPUT_TESTS";

class CTqRequestCommand : public OdEdCommand
{
public:
    void SetBody(std::function<void()> body) { m_body = std::move(body); }
    const OdString groupName() const override { return kGroup; }
    const OdString globalName() const override { return L"_REQ"; }
    const OdString localName() const override { return L"REQ"; }
    void execute(OdEdCommandContext*) override { m_body(); }

private:
    std::function<void()> m_body;
};

// Typing at the command line: the line goes with the waiting parser's
// settings, so a request decides whether a blank or a double quote ends
// what was typed.
void typeAtCommandLine(CTqDocument* pDocument, const QString& text)
{
    using Data = CTqSystemServices::CTqExpressionParserData;
    Data data;
    CTqUserIOImpl* pUserIO = static_cast<CTqDocumentImpl*>(pDocument)->GetTqUserIOImpl();
    if (const CTqExpressionParser* pParser = pUserIO->GetParameterParser()) {
        data.Set(Data::kIgnoreDoubleQuotes, pParser->IsDoubleQuotesIgnored());
        data.Set(Data::kIgnoreLISP, pParser->IsLISPIgnored());
        data.Set(Data::kIgnoreWhiteSpace, pParser->IsWhiteSpaceIgnored());
    }
    const std::wstring line = (text + QLatin1Char('\n')).toStdWString();
    TqSendCommand(true, pDocument, &data, 1000, line.c_str(), 5000);
}

OdResBufPtr valueOf(int type)
{
    return OdResBuf::newRb(type);
}

} // namespace

namespace TqScalarReplies
{

TqReply Typed(const QString& text)
{
    return TqReply { TqReply::kTyped, text, OdResBufPtr() };
}

TqReply Sent(const OdResBufPtr& pValue)
{
    return TqReply { TqReply::kSent, QString(), pValue };
}

TqReply Esc()
{
    return TqReply { TqReply::kEsc, QString(), OdResBufPtr() };
}

OdResBufPtr SentText(const wchar_t* text)
{
    OdResBufPtr pValue = valueOf(OdResBuf::kRtString);
    pValue->setString(text);
    return pValue;
}

OdResBufPtr SentReal(double value)
{
    OdResBufPtr pValue = valueOf(OdResBuf::kRtDouble);
    pValue->setDouble(value);
    return pValue;
}

OdResBufPtr SentShort(int value)
{
    OdResBufPtr pValue = valueOf(OdResBuf::kRtInt16);
    pValue->setInt16(static_cast<OdInt16>(value));
    return pValue;
}

OdResBufPtr SentLong(int value)
{
    OdResBufPtr pValue = valueOf(OdResBuf::kRtInt32);
    pValue->setInt32(value);
    return pValue;
}

OdResBufPtr SentPoint(double x, double y)
{
    OdResBufPtr pValue = valueOf(OdResBuf::kRtPoint3d);
    pValue->setPoint3d(OdGePoint3d(x, y, 0.0));
    return pValue;
}

OdResBufPtr SentNil()
{
    return valueOf(5019);
}

} // namespace TqScalarReplies

void TqScalarInputFixture::SetUp()
{
    TqDocumentManagerFixture::SetUp();
    m_pContext = std::make_unique<TqProgramContext>();
    m_pDocument = Open();
    m_pUserIO = m_pDocument->GetTqUserIOImpl();
    OdSmartPtr<CTqRequestCommand> pCommand = OdRxObjectImpl<CTqRequestCommand>::createObject();
    pCommand->SetBody([this] {
        m_hub.m_exactOutput.clear();
        m_request();
        m_said.clear();
        for (const auto& output : m_hub.m_exactOutput)
            m_said << output.first;
    });
    odedRegCmds()->addCommand(pCommand);
}

void TqScalarInputFixture::TearDown()
{
    odedRegCmds()->removeGroup(kGroup);
    m_pContext.reset();
    TqDocumentManagerFixture::TearDown();
}

void TqScalarInputFixture::Run(
    const std::function<void()>& request, const std::vector<TqReply>& replies)
{
    for (const TqReply& reply : replies) {
        switch (reply.kind) {
        case TqReply::kTyped:
            CTqTestInputAnswers::Answer(
                "typing " + reply.text, [text = reply.text](CTqDocument* pDocument) {
                    typeAtCommandLine(pDocument, text);
                });
            break;
        case TqReply::kSent:
            CTqTestInputAnswers::Answer(
                "a sent value", [pValue = reply.pValue](CTqDocument* pDocument) {
                    TqSendCommand(false, pDocument, nullptr, pValue->cloneChain());
                });
            break;
        case TqReply::kEsc:
            CTqTestInputAnswers::Answer("Esc", [](CTqDocument* pDocument) {
                TqSendCommand(true, pDocument, nullptr, -5002, 5000);
            });
            break;
        }
    }
    m_request = request;
    m_said.clear();
    TqSendCommand(true, m_pDocument, nullptr, 1000, L"REQ\n", 5000);
    m_request = nullptr;
}

void TqScalarInputFixture::Restrict(int flags, bool bKeywords)
{
    if (bKeywords)
        m_pUserIO->Initget(flags, { L"_Yes", L"_No" }, { L"Yes", L"No" });
    else
        m_pUserIO->Initget(flags);
}
