#include "TqDIESELParser.h"

CTqDIESELParser::CTqDIESELParser(CTqDocument* pDocument, bool bNoTrace)
    : CTqExpressionParser(pDocument, OdResBufPtr()), m_bNoTrace(bNoTrace)
{
}

// TODO(DIESEL): the evaluator.
CTqString CTqDIESELParser::ParseString(const CTqString& text)
{
    return text;
}

void CTqDIESELParser::ProcessToken(const OdResBufPtr& pToken, OdResBufPtr& pResult)
{
    pResult = pToken;
}
