#include "TqMacroParser.h"

#include "TqCommandDocument.h"
#include "TqCommandLine.h"
#include "TqCommandWindow.h"
#include "TqDIESELParser.h"
#include "TqDrawingValues.h"
#include "TqSendCommand.h"

#include <kernel/TqCommandWindowBase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqStatusBar.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUI.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbViewport.h>
#include <kit/OdError.h>

#include <renderbase/TqSelectionSetImplPrivate.h>

#include <QCursor>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace {

constexpr int kMenuEchoSuppressNames = 1;   // MENUECHO: command names are not echoed
constexpr int kMenuEchoNoCtrlP = 4;         // MENUECHO: "^P" changes nothing

CTqHostAppServices* hostServices()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetHostAppServices() : nullptr;
}

OdResBufPtr item(int type)
{
    return OdResBuf::newRb(type);
}

OdResBufPtr textItem(const CTqString& text)
{
    OdResBufPtr pItem = OdResBuf::newRb(OdResBuf::kRtString);
    pItem->setString(text);
    return pItem;
}

bool isResult(const OdResBufPtr& pResult, int code)
{
    return !pResult.isNull() && pResult->restype() == code;
}

bool isText(const OdResBufPtr& pToken)
{
    return !pToken.isNull() && pToken->restype() == OdResBuf::kRtString;
}

// The drawing aids' switch: 0 becomes 1, any other value 0. Nothing
// without a drawing.
void toggleDrawingValue(CTqDocument* pDocument, const OdChar* name)
{
    if (OdDbDatabase* pDb = pDocument ? pDocument->baseDatabase() : nullptr)
        TqSetDrawingValue(pDb, name, TqDrawingValue(pDb, name) == 0 ? 1 : 0);
}

// The same for a variable of the program.
void toggleProgramValue(short (CTqHostAppServices::*get)() const,
                        void (CTqHostAppServices::*set)(short))
{
    if (CTqHostAppServices* pHost = hostServices())
        (pHost->*set)((pHost->*get)() == 0 ? 1 : 0);
}

// The numbers "^V" cycles through: in a sheet layout the viewports on the
// sheet (the sheet's own view, number 1, aside); in model space one number
// per tiled viewport, from 2 up in table order.
std::vector<int> viewportNumbers(OdDbDatabase* pDb)
{
    std::vector<int> numbers;
    const OdDbObjectId layoutBlockId = pDb->getActiveLayoutBTRId();
    if (!layoutBlockId.isNull() && layoutBlockId != pDb->getModelSpaceId()) {
        const OdDbBlockTableRecordPtr pBlock =
            OdDbBlockTableRecord::cast(layoutBlockId.openObject().get());
        if (pBlock.isNull())
            return numbers;
        for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(); !pIt->done(); pIt->step()) {
            const OdDbViewportPtr pViewport = OdDbViewport::cast(pIt->objectId().openObject().get());
            if (!pViewport.isNull() && pViewport->number() > 1)
                numbers.push_back(pViewport->number());
        }
        return numbers;
    }
    const OdDbSymbolTablePtr pTable =
        OdDbSymbolTable::cast(pDb->getViewportTableId().openObject().get());
    if (pTable.isNull())
        return numbers;
    int next = 2;
    for (OdDbSymbolTableIteratorPtr pIt = pTable->newIterator(); !pIt->done(); pIt->step()) {
        const OdDbSymbolTableRecordPtr pRecord = pIt->getRecord();
        if (!pRecord.isNull() && pRecord->getName().iCompare(L"*ACTIVE") == 0)
            numbers.push_back(next++);
    }
    return numbers;
}

// The main window's status bar as the kernel knows it: the first one found
// the way QObject::findChild looks (the window's own children first, then
// theirs, depth first); null for none.
CTqStatusBar* statusBarOf(const QObject* pParent)
{
    const QObjectList& children = pParent->children();
    for (QObject* pChild : children) {
        if (auto* pBar = dynamic_cast<CTqStatusBar*>(pChild))
            return pBar;
    }
    for (QObject* pChild : children) {
        if (CTqStatusBar* pBar = statusBarOf(pChild))
            return pBar;
    }
    return nullptr;
}

// The control sequences other than "^C", which the run treats apart.
enum class Sequence { kNone, kEnter, kPause, kRepeat, kTab, kCancel, kCtrlB, kCtrlD, kCtrlE,
                      kCtrlG, kCtrlH, kCtrlO, kCtrlP, kCtrlQ, kCtrlT, kCtrlV, kCtrlZ, kMenu };

struct SequenceRow
{
    const char* text;
    Sequence sequence;
};

constexpr SequenceRow kSequences[] = {
    {"^M", Sequence::kEnter}, {"*^C", Sequence::kRepeat}, {"^I", Sequence::kTab},
    {"^^", Sequence::kCancel}, {"\x1b", Sequence::kCancel}, {"^B", Sequence::kCtrlB},
    {"^D", Sequence::kCtrlD},  {"^E", Sequence::kCtrlE},  {"^G", Sequence::kCtrlG},
    {"^H", Sequence::kCtrlH},  {"^O", Sequence::kCtrlO},  {"^P", Sequence::kCtrlP},
    {"^Q", Sequence::kCtrlQ},  {"^T", Sequence::kCtrlT},  {"^V", Sequence::kCtrlV},
};

bool isMenuText(const QString& text)
{
    return text.startsWith(QLatin1String("$M")) || text.contains(QLatin1String("$P"))
           || text.contains(QLatin1String("$p"));
}

Sequence sequenceOf(const QString& text)
{
    if (text == QLatin1String(";"))
        return Sequence::kEnter;
    if (text == QLatin1String("\\"))
        return Sequence::kPause;
    for (const SequenceRow& row : kSequences) {
        if (text.compare(QLatin1String(row.text), Qt::CaseInsensitive) == 0)
            return row.sequence;
    }
    if (text.endsWith(QLatin1String("^Z"), Qt::CaseInsensitive))
        return Sequence::kCtrlZ;
    if (isMenuText(text))
        return Sequence::kMenu;
    return Sequence::kNone;
}

} // namespace

CTqMacroParser::CTqMacroParser(CTqDocument* pDocument, const OdResBufPtr& pChain)
    : CTqCommandParser(pDocument, pChain)
{
    CTqHostAppServices* pHost = hostServices();
    m_bMenuEcho = pHost && (pHost->getMENUECHO() & kMenuEchoSuppressNames) != 0;
}

CTqMacroParser::~CTqMacroParser()
{
    CTqHostAppServices* pHost = hostServices();
    if (!pHost)
        return;
    const short echo = pHost->getMENUECHO();
    const short restored = m_bMenuEcho ? short(echo | kMenuEchoSuppressNames)
                                       : short(echo & ~kMenuEchoSuppressNames);
    if (restored == echo)
        return;
    try {
        pHost->setMENUECHO(restored);
    } catch (const OdError&) {
        // Only bit value 1 changes, within the variable's range.
    }
}

CTqCommandDocument* CTqMacroParser::MacroDocument() const
{
    return CTqCommandDocument::Of(GetTqDocument());
}

void CTqMacroParser::ParseString(const CTqString& input, int nStart, OdResBufPtr& pToken)
{
    // A menu macro is short: its rest is cut as a copy.
    const CTqString text = input.mid(nStart);
    const QString whole = text.toQString();
    if (whole.contains(QLatin1String("$P")) || whole.contains(QLatin1String("$p"))) {
        pToken = textItem(text);
        return;
    }
    CTqString rest = text;
    CTqString token = ExtractToken(rest, IsWhiteSpaceIgnored(), IsMacroSymbolsIgnored(),
                                   IsDoubleQuotesIgnored(), false, IsLISPIgnored());
    if (token.isEmpty() && !text.isEmpty()) {
        // The macro's end stands for a blank: "^C^C_NEW" runs NEW.
        rest = text + L' ';
        token = ExtractToken(rest, IsWhiteSpaceIgnored(), IsMacroSymbolsIgnored(),
                             IsDoubleQuotesIgnored(), false, IsLISPIgnored());
    }
    pToken = token.isEmpty() ? OdResBufPtr() : textItem(token);
}

bool CTqMacroParser::PrepareStringToParse(CTqString& text)
{
    const QString whole = text.toQString();
    if (!whole.startsWith(QLatin1String("$M")) && !whole.startsWith(QLatin1String("$m")))
        return false;
    // The separator is "$M=" exactly, with no blanks before the "=": DIESEL
    // text may itself hold "$M" followed by a blank, and a blank in a
    // macro is Enter, so "$M =" is no separator.
    const QStringList pieces = whole.split(QRegularExpression(QStringLiteral("\\$[Mm]=")));
    if (pieces.size() < 2)
        return false;
    QString joined;
    for (const QString& piece : pieces) {
        if (!piece.isEmpty())
            joined += CTqDIESELParser(GetTqDocument(), false).ParseString(CTqString(piece)).toQString();
    }
    text = CTqString(joined);
    return true;
}

void CTqMacroParser::ProcessToken(const OdResBufPtr& pToken, OdResBufPtr& pResult)
{
    // A parser chained behind this one takes the token, as for typed input.
    if (GetLastParser()) {
        CTqCommandParser::ProcessToken(pToken, pResult);
        return;
    }
    if (!isText(pToken)) {
        pResult = pToken;
        return;
    }
    const bool bWasProcessing = IsProcessing();
    SetProcessing(true);
    RunTokens(pToken, pResult);
    SetProcessing(bWasProcessing);
}

CTqMacroParser::Next CTqMacroParser::NextTextToken(OdResBufPtr& pToken)
{
    const OdResBufPtr pOwn = GetBuffer();
    if (!pOwn.isNull() && pOwn->restype() != 1000 && !isText(pOwn) && !IsPaused())
        return Next::kValue;
    if (!GetToken(pToken))
        return Next::kNone;
    if (isText(pToken))
        return Next::kText;
    // A value from a parser chained behind: this parser has no input left,
    // so the value waits at the front of it for the next reader.
    SetBuffer(pToken, false);
    return Next::kValue;
}

void CTqMacroParser::RunTokens(const OdResBufPtr& pFirst, OdResBufPtr& pResult)
{
    CTqCommandDocument* pDoc = MacroDocument();
    CTqString localText;    // the command text without a document
    CTqString echo;         // what goes on the command line when no command runs
    bool bCommandGiven = false;
    bool bFlush = true;
    bool bCancelSeen = false;

    const auto add = [&](const CTqString& text) {
        if (!pDoc) {
            localText += text;
            return;
        }
        OnArbitraryInput(text);
        if (!IsCommandNamesSuppressed() && !IsSystemOutputSuppressed())
            echo += text;
    };
    // The text before a terminator completes the command text.
    const auto giveCommand = [&](const CTqString& before, OdChar terminator) {
        add(before);
        const CTqString command = (pDoc ? pDoc->GetExecutionString() : localText) + terminator;
        localText = CTqString();
        OnCommand(textItem(command), pResult);
        if (isResult(pResult, TqResult::kCancel))
            ClearBuffer();
        bCommandGiven = true;
    };

    OdResBufPtr pToken = pFirst;
    for (;;) {
        const CTqString text = pToken->getString();
        const QString qText = text.toQString();
        bool bEnds = false;
        const Sequence sequence = sequenceOf(qText);
        if (sequence == Sequence::kMenu) {
            // A menu text may end in the macro's blank; it is still a menu.
            OnMenu(text);
            pResult = item(TqResult::kNone);
            bEnds = true;
        } else if (!qText.isEmpty()
                   && (qText.endsWith(QLatin1Char(' ')) || qText.endsWith(QLatin1Char('\n')))) {
            giveCommand(CTqString(qText.left(qText.size() - 1)), text.getAt(text.getLength() - 1));
            bEnds = true;
        } else if (qText.compare(QLatin1String("^C"), Qt::CaseInsensitive) == 0 && !bCancelSeen) {
            // The first "^C" of a run only clears the selection: a second one
            // is the cancel.
            bCancelSeen = true;
            CTqDocument* pActive = ACTIVE_DOCUMENT();
            OdDbDatabase* pDb = pActive ? pActive->baseDatabase() : nullptr;
            if (pDb && (TqDrawingValue(pDb, L"QAFLAGS") & 1) != 0) {
                CTqCommandDocument* pActiveCommands = CTqCommandDocument::Of(pActive);
                if (CTqSelectionSetImplPrivate* pSet =
                        pActiveCommands ? pActiveCommands->GetTqMainSelection() : nullptr)
                    pSet->Clear();
            }
            bCommandGiven = true;
        } else if (qText.compare(QLatin1String("^C"), Qt::CaseInsensitive) == 0) {
            OnCtrlC();
            pResult = item(TqResult::kCancel);
            bEnds = true;
        } else {
            switch (sequence) {
            case Sequence::kEnter:
                giveCommand(CTqString(), L'\n');
                bEnds = true;
                break;
            case Sequence::kPause:
                pResult = item(TqResult::kNone);
                bEnds = true;
                break;
            case Sequence::kRepeat:
                if (pDoc)
                    pDoc->EnableMultipleMode(true, IsEmpty() ? OdResBufPtr() : GetBuffer());
                pResult = item(TqResult::kCancel);
                break;
            case Sequence::kTab:
                pResult = textItem(CTqString(L"\t"));
                bEnds = true;
                break;
            case Sequence::kCancel:
                OnCtrlC();
                pResult = item(TqResult::kCancel);
                bEnds = true;
                break;
            case Sequence::kCtrlH:
                // The backspace acts on the line as the user sees it: the
                // text echoed so far goes there first.
                if (CTqCommandWindowContext* pLine = pDoc ? CommandLineOfDocument() : nullptr) {
                    pLine->GetLineData()[CTqCommandWindowContext::kFlushed] += echo;
                    echo = CTqString();
                }
                OnCtrlH();
                pResult = textItem(CTqString(L"\b"));
                break;
            case Sequence::kCtrlB: OnCtrlB(); pResult = item(TqResult::kNone); break;
            case Sequence::kCtrlD: OnCtrlD(); pResult = item(TqResult::kNone); break;
            case Sequence::kCtrlE: OnCtrlE(); pResult = item(TqResult::kNone); break;
            case Sequence::kCtrlG: OnCtrlG(); pResult = item(TqResult::kNone); break;
            case Sequence::kCtrlO: OnCtrlO(); pResult = item(TqResult::kNone); break;
            case Sequence::kCtrlP: OnCtrlP(); pResult = item(TqResult::kNone); break;
            case Sequence::kCtrlQ: OnCtrlQ(); pResult = item(TqResult::kNone); break;
            case Sequence::kCtrlT: OnCtrlT(); pResult = item(TqResult::kNone); break;
            case Sequence::kCtrlV: OnCtrlV(); pResult = item(TqResult::kNone); break;
            case Sequence::kCtrlZ: OnCtrlZ(); pResult = item(TqResult::kNone); break;
            case Sequence::kMenu:
            case Sequence::kNone:
                add(text);
                break;
            }
        }
        if (bEnds)
            break;
        const Next next = NextTextToken(pToken);
        if (next == Next::kValue)
            break;
        if (next == Next::kNone) {
            bFlush = false;
            break;
        }
    }

    if (!pDoc)
        return;
    if (!bCommandGiven) {
        if (CTqCommandWindowContext* pLine = CommandLineOfDocument()) {
            pLine->GetLineData()[CTqCommandWindowContext::kFlushed] += echo;
            GetTqCommandWindow()->UpdateCommandLine(true);
        }
    }
    if (bFlush)
        pDoc->GetExecutionString() = CTqString();
}

CTqCommandWindowContext* CTqMacroParser::CommandLineOfDocument() const
{
    CTqCommandWindowBase* pWindow = GetTqCommandWindow();
    if (!GetTqMainWindow() || !pWindow)
        return nullptr;
    return pWindow->GetContext(GetTqDocument());
}

void CTqMacroParser::OnCommand(const OdResBufPtr& pToken, OdResBufPtr& pResult)
{
    CTqHostAppServices* pHost = hostServices();
    if (pHost && (pHost->getMENUECHO() & kMenuEchoSuppressNames) != 0)
        SuppressCommandNames(true);
    CTqCommandParser::ProcessToken(pToken, pResult);
}

void CTqMacroParser::OnArbitraryInput(const CTqString& text)
{
    CTqCommandDocument* pDoc = MacroDocument();
    if (!pDoc)
        return;
    FlushInputToken(GetTqDocument());
    pDoc->GetExecutionString() += text;
}

void CTqMacroParser::OnMenu(const CTqString& text)
{
    CTqUI* pUI = GetTqUI();
    if (!pUI)
        return;
    const QStringList words = text.toQString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        const int equals = word.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // "$P0" is no number and reads as section 0, as a bare "0" does.
        const int section = word.left(equals).toInt();
        int valueStart = equals;
        while (valueStart < word.size() && word.at(valueStart) == QLatin1Char('='))
            ++valueStart;
        const QString value = word.mid(valueStart).trimmed();
        if (value == QLatin1String("*")) {
            CTqUIMenuItem* pItem = pUI->GetMenuSectionItem(section);
            QWidget* pMainWindow = GetTqMainWindow();
            if (pItem && pMainWindow)
                pUI->PopupMenu(pItem, pMainWindow, QCursor::pos());
            continue;
        }
        pUI->SetMenuSectionItem(section, pUI->FindMenuByAlias(CTqString(value)));
    }
}

void CTqMacroParser::OnCtrlB()
{
    toggleDrawingValue(GetTqDocument(), L"SNAPMODE");
}

void CTqMacroParser::OnCtrlC()
{
    CTqCommandDocument* pDoc = MacroDocument();
    if (!pDoc)
        return;
    if (pDoc->GetCommandStackDepth() == 0) {
        if (CTqSystemServices* pServices = GetTqSystemServices())
            pServices->Write(CTqString(L"\n"), GetTqDocument());
    }
    pDoc->GetExecutionString() = CTqString();
}

void CTqMacroParser::OnCtrlD()
{
    toggleProgramValue(&CTqHostAppServices::getUCSDETECT, &CTqHostAppServices::setUCSDETECT);
}

void CTqMacroParser::OnCtrlE()
{
    toggleDrawingValue(GetTqDocument(), L"SNAPISOPAIR");
}

void CTqMacroParser::OnCtrlG()
{
    toggleDrawingValue(GetTqDocument(), L"GRIDMODE");
}

void CTqMacroParser::OnCtrlH()
{
    CTqCommandDocument* pDoc = MacroDocument();
    if (!pDoc)
        return;
    const auto dropLast = [](CTqString& text) {
        if (!text.isEmpty())
            text = text.left(text.getLength() - 1);
    };
    CTqCommandWindowContext* pLine = CommandLineOfDocument();
    if (!pLine) {
        dropLast(pDoc->GetExecutionString());
        return;
    }
    // What the user typed after the prompt is read back from the editor
    // first: the backspace takes the last character of that.
    if (auto* pWindow = dynamic_cast<CTqCommandWindow*>(GetTqCommandWindow())) {
        if (CTqCommandLine* pCommandLine = pWindow->GetCommandLine())
            pCommandLine->GetUserInput();
    }
    CTqString* pParts = pLine->GetLineData();
    if (!pParts[CTqCommandWindowContext::kInput].isEmpty()) {
        dropLast(pParts[CTqCommandWindowContext::kInput]);
    } else {
        dropLast(pDoc->GetExecutionString());
        dropLast(pParts[CTqCommandWindowContext::kFlushed]);
    }
    GetTqCommandWindow()->UpdateCommandLine(true);
}

void CTqMacroParser::OnCtrlO()
{
    OdDbDatabase* pDb = GetTqDocument() ? GetTqDocument()->baseDatabase() : nullptr;
    QWidget* pMainWindow = GetTqMainWindow();
    if (!pDb || !pMainWindow)
        return;
    if (CTqStatusBar* pStatusBar = statusBarOf(pMainWindow))
        pStatusBar->OnORTHOButton(TqDrawingValue(pDb, L"ORTHOMODE") == 0);
}

void CTqMacroParser::OnCtrlP()
{
    CTqHostAppServices* pHost = hostServices();
    if (!pHost)
        return;
    const short echo = pHost->getMENUECHO();
    if ((echo & kMenuEchoNoCtrlP) != 0)
        return;
    const short toggled = short(echo ^ kMenuEchoSuppressNames);
    pHost->setMENUECHO(toggled);
    SuppressCommandNames((toggled & kMenuEchoSuppressNames) != 0);
}

void CTqMacroParser::OnCtrlQ() {}

void CTqMacroParser::OnCtrlT()
{
    toggleProgramValue(&CTqHostAppServices::getTABMODE, &CTqHostAppServices::setTABMODE);
}

void CTqMacroParser::OnCtrlV()
{
    OdDbDatabase* pDb = GetTqDocument() ? GetTqDocument()->baseDatabase() : nullptr;
    if (!pDb)
        return;
    const std::vector<int> numbers = viewportNumbers(pDb);
    const int current = TqDrawingValue(pDb, L"CVPORT");
    if (numbers.size() < 2 || current == 1)
        return;
    int next = current;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] == current) {
            next = numbers[(i + 1) % numbers.size()];
            break;
        }
    }
    TqSetDrawingValue(pDb, L"CVPORT", next);
}

void CTqMacroParser::OnCtrlZ() {}
