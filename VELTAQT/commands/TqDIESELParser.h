#pragma once

#include <kit/TqExport.h>

#include <kernel/TqExpressionParser.h>

// Evaluates DIESEL text for a document: every $(function,argument,...) call
// is replaced by its value. Made per string (or per menu build).
class TQ_EXPORT CTqDIESELParser : public CTqExpressionParser
{
public:
    // bNoTrace: no MENUECHO trace of the input and output (menus, toolbars
    // and the status bar); the menu-macro parser traces.
    CTqDIESELParser(CTqDocument* pDocument, bool bNoTrace);

    // text with all DIESEL calls evaluated; errors show inside the result.
    CTqString ParseString(const CTqString& text);

    void ProcessToken(const OdResBufPtr& pToken, OdResBufPtr& pResult) override;

private:
    using CTqExpressionParser::ParseString;

    // The MENUECHO trace is on for this parser.
    bool IsTracing() const;

    bool m_bNoTrace;
};
