#pragma once

#include "support/TqDocumentManagerFixture.h"
#include "support/TqPrinters.h"

#include <kernel/TqCommandToken.h>
#include <kernel/TqExpressionParser.h>

#include <kit/OdEdCommand.h>

#include <memory>

// A parser that only carries a document and settings; tokens are made
// against it as the command parser makes them.
class CTqFakeExpressionParser : public CTqExpressionParser
{
public:
    using CTqExpressionParser::CTqExpressionParser;
    void ProcessToken(const OdResBufPtr&, OdResBufPtr&) override {}
};

// A command that does nothing, with the names and flags it is given.
class CTqTestCommand : public OdEdCommand
{
public:
    void Init(const OdString& group, const OdString& global, const OdString& local, OdInt32 flags)
    {
        m_group = group;
        m_global = global;
        m_local = local;
        m_flags = flags;
    }
    const OdString groupName() const override { return m_group; }
    const OdString globalName() const override { return m_global; }
    const OdString localName() const override { return m_local; }
    OdInt32 flags() const override { return m_flags; }
    void execute(OdEdCommandContext*) override {}

private:
    OdString m_group;
    OdString m_global;
    OdString m_local;
    OdInt32 m_flags = 0;
};

// One open document with a drawing, and these commands in the kit's
// command stack: LINE, CIRCLE (local name KREIS), ZOOM, +OPTIONS, +X,
// QUIET (keeps its input out of the history), SETVAR, and MYLISP in the
// document's LISP group. Every command record is destroyed after a test.
class TqCommandsFixture : public TqDocumentManagerFixture
{
protected:
    static constexpr const OdChar* kGroup = L"TQ_TEST_COMMANDS";
    static constexpr OdInt32 kNoHistory = 0x800000;

    void SetUp() override;
    void TearDown() override;

    // A token of the document's input.
    CTqCommandToken Token(const CTqString& text) const
    {
        return CTqCommandToken(text, m_pParser.get());
    }
    OdEdCommandPtr Command(const OdChar* name) const;
    void AddCommand(const OdString& group, const OdString& global, const OdString& local,
                    OdInt32 flags = 0);

    CTqDocumentImpl* m_pDocument = nullptr;
    std::unique_ptr<CTqFakeExpressionParser> m_pParser;
};
