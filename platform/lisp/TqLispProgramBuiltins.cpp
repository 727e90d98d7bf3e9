// The built-ins that reach the program, all through the document's extension
// interface, output to the command line or a file, load, and exit.
#include "TqLispArguments.h"
#include "TqLispBuiltin.h"
#include "TqLispConversion.h"
#include "TqLispError.h"
#include "TqLispEvaluator.h"
#include "TqLispFile.h"
#include "TqLispPrinter.h"

#include <kernel/TqAPI.h>

namespace {

constexpr int kRtNormal = 5100;
constexpr int kRtError = -5001;
constexpr int kRtCancel = -5002;

// Owns a list made by or for the interface until the interface's release.
class CNodeList
{
public:
    explicit CNodeList(CTqAPI& api) : m_api(api) {}
    ~CNodeList() { m_api.zpk_relrbW(m_pHead); }
    CNodeList(const CNodeList&) = delete;
    CNodeList& operator=(const CNodeList&) = delete;

    void Append(zpk_resbufW* pNode)
    {
        if (m_pTail)
            m_pTail->next = pNode;
        else
            m_pHead = pNode;
        m_pTail = pNode;
    }
    zpk_resbufW* Head() const { return m_pHead; }

private:
    CTqAPI& m_api;
    zpk_resbufW* m_pHead = nullptr;
    zpk_resbufW* m_pTail = nullptr;
};

CTqLispValuePtr Command(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    CTqAPI& api = evaluator.Api();
    CNodeList list(api);
    for (const CTqLispValuePtr& pArg : args)
        list.Append(TqLispToNode(api, pArg));
    // TODO(extension interface): (command) without arguments cancels a
    // running command; it waits for a way to send a cancel.
    if (!list.Head())
        return nullptr;
    const int result = api.zpk_cmdW(list.Head());
    if (result == kRtCancel)
        throw CTqLispError::Cancel();
    if (result == kRtError)
        throw CTqLispError(L"command failed");
    return nullptr;
}

CTqLispValuePtr Getvar(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    CTqAPI& api = evaluator.Api();
    const std::wstring& name = TqLispString(args[0]);
    CNodeList list(api);
    list.Append(api.zpk_newrbW(5000));
    if (api.zpk_getvarW(name.c_str(), list.Head()) != kRtNormal)
        return nullptr;
    return TqLispFromNode(*list.Head());
}

CTqLispValuePtr Setvar(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    CTqAPI& api = evaluator.Api();
    const std::wstring& name = TqLispString(args[0]);
    CNodeList list(api);
    list.Append(TqLispToNode(api, args[1]));
    if (api.zpk_setvarW(name.c_str(), list.Head()) != kRtNormal)
        throw CTqLispError(L"variable setting rejected: " + name);
    return args[1];
}

// (rtos number [mode [precision]]): the drawing's units formatter, with
// LUNITS and LUPREC where the call gives none.
CTqLispValuePtr Rtos(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    CTqAPI& api = evaluator.Api();
    const double value = TqLispNumber(args[0]);
    auto setting = [&](std::size_t index, const wchar_t* name, std::int32_t fallback) {
        if (index < args.size() && args[index])
            return TqLispInteger(args[index]);
        const CTqLispValuePtr pValue = Getvar(evaluator, {CTqLispValue::String(name)});
        return TqLispIsKind(pValue, CTqLispValue::Kind::Integer) ? pValue->m_nInteger : fallback;
    };
    const std::int32_t mode = setting(1, L"LUNITS", 2);
    const std::int32_t precision = setting(2, L"LUPREC", 4);
    wchar_t buffer[256] = {};
    if (api.zpk_rtosW(value, mode, precision, buffer, 256) != kRtNormal)
        throw CTqLispError(L"rtos failed");
    return CTqLispValue::String(buffer);
}

// (princ), (prin1) and (print) without arguments print nothing and answer
// the quiet value that ends a program without echo. A second argument other
// than nil is the file to write to.
CTqLispValuePtr Output(CTqLispEvaluator& evaluator, const CTqLispArgs& args, bool bQuoted,
                       const wchar_t* before, const wchar_t* after)
{
    if (args.empty())
        return evaluator.Intern(L"");
    TqLispWriteOut(evaluator, args, 1, before + TqLispText(args[0], bQuoted) + after);
    return args[0];
}

CTqLispValuePtr Princ(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    return Output(evaluator, args, false, L"", L"");
}

CTqLispValuePtr Prin1(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    return Output(evaluator, args, true, L"", L"");
}

CTqLispValuePtr Print(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    return Output(evaluator, args, true, L"\n", L" ");
}

CTqLispValuePtr Prompt(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    evaluator.Write(TqLispString(args[0]));
    return nullptr;
}

CTqLispValuePtr Terpri(CTqLispEvaluator& evaluator, const CTqLispArgs&)
{
    evaluator.Write(L"\n");
    return nullptr;
}

CTqLispValuePtr Load(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    const std::wstring& name = TqLispString(args[0]);
    CTqLispValuePtr pValue;
    if (evaluator.LoadFile(name, pValue))
        return pValue;
    if (args.size() > 1)
        return args[1];
    throw CTqLispError(L"LOAD failed: \"" + name + L"\"");
}

// (exit) and (quit) end the running expression as an error would, so the
// user's *error* function still restores what the program changed.
CTqLispValuePtr Exit(CTqLispEvaluator&, const CTqLispArgs&)
{
    throw CTqLispError::Exit();
}

} // namespace

const std::vector<TqLispBuiltin> kTqLispProgramBuiltins = {
    {L"COMMAND", 0, -1, Command},
    {L"GETVAR", 1, 1, Getvar},
    {L"SETVAR", 2, 2, Setvar},
    {L"RTOS", 1, 3, Rtos},
    {L"PRINC", 0, 2, Princ},
    {L"PRIN1", 0, 2, Prin1},
    {L"PRINT", 0, 2, Print},
    {L"PROMPT", 1, 1, Prompt},
    {L"TERPRI", 0, 0, Terpri},
    {L"LOAD", 1, 2, Load},
    {L"EXIT", 0, 0, Exit},
    {L"QUIT", 0, 0, Exit},
};
