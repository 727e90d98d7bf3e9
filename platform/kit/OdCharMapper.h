#pragma once

#include "TqExport.h"

#include "OdCodePageId.h"
#include "OdResult.h"
#include "OdString.h"

#include <string>
#include <string_view>

class QTextCodec;

// Between the drawing code-page ids that drawings store and the system's code
// pages in the Windows numbering, and the names drawing files spell the ids
// with ("ANSI_1252"). The numbers are built in; initialize() lets a
// character-map file override them. Safe to use from any thread.
//
// Plain ASCII is the system code page 20127 (US-ASCII), so an ASCII drawing
// and "no code page" (0) stay apart in both directions.
//
// It is also the one place where drawing text turns into characters and
// back: files before AC1021 hold their text in the drawing's code page,
// with "\U+XXXX" for a character the page cannot hold (a character past
// U+FFFF as its two UTF-16 halves); later files hold UTF-8.
class TQ_EXPORT OdCharMapper
{
public:
    // Overrides the numbers of the ids the file names. The file is "TQCM"
    // followed by records of two little-endian 16-bit numbers: a drawing
    // code-page id (1-46, one that has a name) and its system code page (0 for
    // none). Nothing changes unless the whole file is sound: eCantOpenFile when
    // it cannot be read, eUnknownFileType without the "TQCM" mark,
    // eInvalidInput for a cut record, an unknown id or an id given twice.
    static OdResult initialize(const OdString& characterMapFile);
    // Back to the built-in numbers.
    static void reset();

    // 0 when the id has no system code page.
    static unsigned int acadCpToAnsiCp(OdCodePageId id);
    // CP_UNDEFINED when no id uses that code page; where several do, the
    // lowest id wins.
    static OdCodePageId ansiCpToAcadCp(unsigned int ansiCodePage);

    // The id's name as drawing files write it; eInvalidInput (and the name
    // left as it was) for an id without one.
    static OdResult codepageIdToDesc(OdCodePageId id, OdString& description);
    // The id of a name, compared without regard to case; eInvalidInput (and
    // the id left as it was) for an unknown name.
    static OdResult codepageDescToId(const OdString& description, OdCodePageId& id);

    // The text codec of an id: the codec of its system code page, or of the
    // page its name stands for; null when the system has none for it.
    static QTextCodec* textCodec(OdCodePageId id);

    // Text in a code page (UTF-8 for CP_UTF_8; an id without a codec reads as
    // ANSI_1252), with its "\U+XXXX" escapes (also the "\U+0001F600" some
    // writers use past U+FFFF) and its "\M+nXXXX" double-byte escapes turned
    // into characters. An escape that makes no character stays as text.
    static OdString decode(std::string_view bytes, OdCodePageId codePage);
    // The text in a code page: "\U+XXXX" for each character the page
    // cannot hold. CP_UTF_8 gives UTF-8 and needs no escape.
    static std::string encode(const OdString& text, OdCodePageId codePage);
    // The same after what out holds.
    static void appendEncoded(std::string& out, const OdString& text, OdCodePageId codePage);
    // Text of one code page in another; the bytes as they are when the pages
    // are the same or the text is plain ASCII without escapes.
    static std::string transcode(std::string_view bytes, OdCodePageId from, OdCodePageId to);
    static bool isUtf8(std::string_view bytes);

    // The code page the text of a DXF file of version ($ACADVER; empty when
    // the file names none) is read in: UTF-8 from AC1021 on; before, the
    // page the file names (named, or CP_UNDEFINED when it names none or one
    // unknown) when it has a codec, else ANSI_1252. Many writers put UTF-8
    // into old files labelled ANSI_1252 or labelled nothing: those read as
    // UTF-8 when text (all the file's text values) is valid UTF-8 and not
    // plain ASCII, as text in ANSI_1252 rarely is.
    static OdCodePageId dxfCodePageToRead(const OdString& version, OdCodePageId named,
                                          std::string_view text);
    // The code page text is written in to a DXF file of version for a drawing
    // of code page drawingCodePage: UTF-8 from AC1021 on; before, the
    // drawing's page when it has a codec and is a page of those versions (not
    // UTF-8), else ANSI_1252.
    static OdCodePageId dxfCodePageToWrite(const OdString& version, OdCodePageId drawingCodePage);
};
