#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <kit/OdResBuf.h>

class CTqDocument;
class CTqExecutionContext;

// Interprets one send of input for a document: it holds the input as a
// command chain, cuts raw text (type 1000) into whole tokens (type 5005)
// and hands each token to ProcessToken, which a subclass gives meaning.
// Parsers chain: input sent while a parser waits (a command of its run asks
// for input) is chained behind it with SetNextParser; the waiting parser
// reads it once its own input is used up, and takes the chained parser off
// the chain when it is empty (RemoveChainedParser).
//
// The thirteen settings of a send (CTqSystemServices::
// CTqExpressionParserData) are plain switches here; the parser that reads
// them decides what they do.
class TQ_EXPORT CTqExpressionParser
{
public:
    CTqExpressionParser(CTqDocument* pDocument, const OdResBufPtr& pChain);
    // Deletes the parsers chained behind it.
    virtual ~CTqExpressionParser();

    CTqExpressionParser(const CTqExpressionParser&) = delete;
    CTqExpressionParser& operator=(const CTqExpressionParser&) = delete;

    CTqDocument* GetTqDocument() const { return m_pDocument; }

    // The input not yet taken: a chain whose first item may be raw text
    // that was cut in part. Null when none is left. While a raw item is
    // being cut, its rest is a fresh item made by this call, in front of the
    // parser's own items: a caller that changes the first item gives the
    // chain back with SetBuffer.
    OdResBufPtr GetBuffer() const;
    // Replaces the input with pChain, or with bAppend puts pChain behind
    // what is left.
    void SetBuffer(const OdResBufPtr& pChain, bool bAppend);
    void ClearBuffer();
    // No input of its own is left (a raw item with nothing but its end
    // counts as none); chained parsers do not count.
    virtual bool IsEmpty() const;

    // The next token: a raw text item is cut with PrepareStringToParse and
    // ParseString into type 5005 tokens, any other item is taken whole.
    // The parser's own input comes first; when it is used up or paused (a
    // pause holds back only its own input until the user answered), the
    // chained parsers give theirs, the newest first. False when none has one.
    bool GetToken(OdResBufPtr& pToken);
    bool IsPaused() const { return m_bPaused; }
    void SetPaused(bool bPaused) { m_bPaused = bPaused; }

    // Handles one token; pResult is what the run of the parser answers.
    virtual void ProcessToken(const OdResBufPtr& pToken, OdResBufPtr& pResult) = 0;

    // The first whole token of text, taken off the front of text. A token
    // ends after a line feed, or after a blank unless bIgnoreWhiteSpace;
    // blanks between double quotes (unless bIgnoreDoubleQuotes) and inside
    // LISP parentheses (unless bIgnoreLISP) do not end it. The terminator
    // stays at the token's end. Without bIgnoreMacroSymbols each menu-macro
    // control sequence (";", a backslash, the escape character, "^" with the
    // character after it, "*^C") is a token of its own, and the text before
    // one is a token that ends there. With bEndOfTextEnds the end of
    // text also ends a token; without it, text that holds no terminator
    // gives nothing yet and is left as it was.
    static CTqString ExtractToken(CTqString& text, bool bIgnoreWhiteSpace,
                                  bool bIgnoreMacroSymbols, bool bIgnoreDoubleQuotes,
                                  bool bEndOfTextEnds, bool bIgnoreLISP);
    // The same token cut from the text that starts at nPos, which moves past
    // it; nPos stays when there is none. Nothing is copied but the token,
    // so cutting a whole line this way costs time linear in its length.
    static CTqString ExtractToken(const CTqString& text, int& nPos, bool bIgnoreWhiteSpace,
                                  bool bIgnoreMacroSymbols, bool bIgnoreDoubleQuotes,
                                  bool bEndOfTextEnds, bool bIgnoreLISP);

    // Chaining. SetNextParser puts pParser at the end of the chain behind
    // this parser (the chain owns it); GetLastParser is the parser at that
    // end, null when none is chained; PopLastParser takes it off and
    // deletes it.
    void SetNextParser(CTqExpressionParser* pParser);
    CTqExpressionParser* GetNextParser() const { return m_pNextParser; }
    CTqExpressionParser* GetLastParser() const;
    void PopLastParser();
    // Takes pParser off the chain behind this parser, keeping the parsers
    // chained behind it, and deletes it; false when it is not chained here.
    bool RemoveChainedParser(CTqExpressionParser* pParser);

    // On while ProcessToken runs (a subclass sets it around its work).
    bool IsProcessing() const { return m_bProcessing; }
    void SetProcessing(bool bProcessing) { m_bProcessing = bProcessing; }

    // The context that runs the parser; null before a run.
    CTqExecutionContext* GetExecutionContext() const { return m_pContext; }
    void SetExecutionContext(CTqExecutionContext* pContext) { m_pContext = pContext; }

    // The parser whose token is being processed now, from whose input a
    // command may read its own values; null between tokens.
    static CTqExpressionParser* GetStaticExpressionParser();
    static void SetStaticExpressionParser(CTqExpressionParser* pParser);

    // The settings of the send.
    void SuppressSystemOutput(bool bOn) { m_bSystemOutputSuppressed = bOn; }
    bool IsSystemOutputSuppressed() const { return m_bSystemOutputSuppressed; }
    void SuppressCommandOutput(bool bOn) { m_bCommandOutputSuppressed = bOn; }
    bool IsCommandOutputSuppressed() const { return m_bCommandOutputSuppressed; }
    void SuppressCommandNames(bool bOn) { m_bCommandNamesSuppressed = bOn; }
    bool IsCommandNamesSuppressed() const { return m_bCommandNamesSuppressed; }
    void SetIgnoreWhiteSpace(bool bOn) { m_bWhiteSpaceIgnored = bOn; }
    bool IsWhiteSpaceIgnored() const { return m_bWhiteSpaceIgnored; }
    void SetIgnoreDoubleQuotes(bool bOn) { m_bDoubleQuotesIgnored = bOn; }
    bool IsDoubleQuotesIgnored() const { return m_bDoubleQuotesIgnored; }
    void SetIgnoreLISP(bool bOn) { m_bLISPIgnored = bOn; }
    bool IsLISPIgnored() const { return m_bLISPIgnored; }
    void SetIgnoreMacroSymbols(bool bOn) { m_bMacroSymbolsIgnored = bOn; }
    bool IsMacroSymbolsIgnored() const { return m_bMacroSymbolsIgnored; }
    void SetHiddenCommandAllowed(bool bOn) { m_bHiddenCommandAllowed = bOn; }
    bool IsHiddenCommandAllowed() const { return m_bHiddenCommandAllowed; }
    void ProhibitSelectionSetModifications(bool bOn) { m_bSelectionSetChangesProhibited = bOn; }
    bool IsSelectionSetModificationProhibited() const { return m_bSelectionSetChangesProhibited; }
    void DisableHistory(bool bOn) { m_bHistoryDisabled = bOn; }
    bool IsHistoryDisabled() const { return m_bHistoryDisabled; }
    void SetUCS(bool bOn) { m_bUCS = bOn; }
    bool IsUCS() const { return m_bUCS; }
    void SetLispResultWanted(bool bOn) { m_bLispResultWanted = bOn; }
    bool IsLispResultWanted() const { return m_bLispResultWanted; }
    void SetContinuousCommand(bool bOn) { m_bContinuousCommand = bOn; }
    bool IsContinuousCommand() const { return m_bContinuousCommand; }

protected:
    // May rewrite raw text before it is cut; true when it did.
    virtual bool PrepareStringToParse(CTqString& text);
    // The next token of the text that starts at nStart (the part before it
    // is taken already), as a type 5005 item. Tokens are prefixes of that
    // text: the parser takes the token's length off its front (all of it
    // when the token is longer, or empty for a non-empty text, so that a run
    // always moves on). The default cuts with ExtractToken as the settings
    // say.
    virtual void ParseString(const CTqString& text, int nStart, OdResBufPtr& pToken);

private:
    bool TakeOwnToken(OdResBufPtr& pToken);
    void DropFirstItem();

    CTqDocument* m_pDocument;
    OdResBufPtr m_pBuffer;
    // The raw item being cut is not rewritten after each token (that would
    // copy the rest of a long line once per token): while m_bCutting, the
    // first item's text is m_text, of which m_nTaken characters are taken.
    CTqString m_text;
    int m_nTaken = 0;
    bool m_bCutting = false;            // also: m_text went through PrepareStringToParse
    bool m_bPaused = false;
    bool m_bProcessing = false;
    CTqExpressionParser* m_pNextParser = nullptr;     // owned
    CTqExecutionContext* m_pContext = nullptr;
    bool m_bSystemOutputSuppressed = false;
    bool m_bCommandOutputSuppressed = false;
    bool m_bCommandNamesSuppressed = false;
    bool m_bWhiteSpaceIgnored = false;
    bool m_bDoubleQuotesIgnored = false;
    bool m_bLISPIgnored = false;
    bool m_bMacroSymbolsIgnored = false;
    bool m_bHiddenCommandAllowed = false;
    bool m_bSelectionSetChangesProhibited = false;
    bool m_bHistoryDisabled = false;
    bool m_bUCS = false;
    bool m_bLispResultWanted = false;
    bool m_bContinuousCommand = false;
};
