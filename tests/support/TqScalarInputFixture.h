#pragma once

#include "support/TqDocumentManagerFixture.h"
#include "support/TqProgramContext.h"

#include <kit/OdResBuf.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class CTqDocumentImpl;
class CTqUserIOImpl;

// What the user does at one wait of a request: types a line at the command
// line (Enter added), sends a value as a script or menu macro would, or
// presses Esc.
struct TqReply {
    enum Kind {
        kTyped,
        kSent,
        kEsc,
    };
    Kind kind = kEsc;
    QString text;
    OdResBufPtr pValue;
};
// In a namespace of their own: other fixtures of the test program have
// helpers of the same names.
namespace TqScalarReplies
{
TqReply Typed(const QString& text);
TqReply Sent(const OdResBufPtr& pValue);
TqReply Esc();
OdResBufPtr SentText(const wchar_t* text); // one whole text token, not cut
OdResBufPtr SentReal(double value);
OdResBufPtr SentShort(int value);
OdResBufPtr SentLong(int value);
OdResBufPtr SentPoint(double x, double y);
OdResBufPtr SentNil();
} // namespace TqScalarReplies

// One drawing open and active, the program's execution context, and one
// test command "REQ" whose body is the request a test runs; the replies a
// test queues answer its waits in order.
class TqScalarInputFixture : public TqDocumentManagerFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs request inside the command REQ, answering its waits with
    // replies. Said() then holds what the command line was told from the
    // request's start to its end: prompts, echoes and refusals, in order.
    void Run(const std::function<void()>& request, const std::vector<TqReply>& replies);
    const QStringList& Said() const { return m_said; }

    // Keywords Yes and No, or none, with the initget flags.
    void Restrict(int flags, bool bKeywords);

    std::unique_ptr<TqProgramContext> m_pContext;
    CTqDocumentImpl* m_pDocument = nullptr;
    CTqUserIOImpl* m_pUserIO = nullptr;

private:
    std::function<void()> m_request;
    QStringList m_said;
};
