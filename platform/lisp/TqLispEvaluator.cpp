#include "TqLispEvaluator.h"

#include "TqLispArguments.h"
#include "TqLispBuiltin.h"
#include "TqLispError.h"
#include "TqLispFile.h"
#include "TqLispPrinter.h"
#include "TqLispReader.h"

#include <kernel/TqAPI.h>
#include <kernel/TqLISPKernel.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <exception>
#include <new>

namespace {

// Nested evaluations beyond this end in an error even when the stack would
// hold more: a runaway recursion stops early and cheaply.
constexpr int kMaxEvalDepth = 20000;
// Stack kept free below the deepest evaluation, for the built-in that runs
// there and for reporting the error.
constexpr std::uintptr_t kMinStackReserve = 512 * 1024;
// What the user's *error* function gets to run in: an error deeper than
// this, a runaway recursion's above all, is offered in an outer frame.
constexpr int kHandlerDepth = 500;
constexpr std::uintptr_t kHandlerStack = 256 * 1024;

const std::wstring kStackOverflow = L"stack overflow";

// Restores the values a call or a foreach bound, however it ends. The
// first few are kept in place: most functions bind only a handful, and a
// call should not cost an allocation for them.
class CBindings
{
public:
    CBindings() = default;
    CBindings(const CBindings&) = delete;
    CBindings& operator=(const CBindings&) = delete;
    ~CBindings()
    {
        for (auto it = m_more.rbegin(); it != m_more.rend(); ++it)
            it->first->m_pValue = std::move(it->second);
        for (std::size_t i = m_nFirst; i-- > 0;)
            m_first[i].first->m_pValue = std::move(m_first[i].second);
    }
    void Bind(const CTqLispValuePtr& pSymbol, CTqLispValuePtr pValue)
    {
        if (m_nFirst < kFirst)
            m_first[m_nFirst++] = {pSymbol, std::move(pSymbol->m_pValue)};
        else
            m_more.emplace_back(pSymbol, std::move(pSymbol->m_pValue));
        pSymbol->m_pValue = std::move(pValue);
    }

private:
    using Saved = std::pair<CTqLispValuePtr, CTqLispValuePtr>;
    static constexpr std::size_t kFirst = 6;
    Saved m_first[kFirst];
    std::size_t m_nFirst = 0;
    std::vector<Saved> m_more;
};

class CDepth
{
public:
    explicit CDepth(int& depth) : m_depth(++depth) {}
    ~CDepth() { --m_depth; }
    int Value() const { return m_depth; }

private:
    int& m_depth;
};

std::wstring Upper(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    return text;
}

} // namespace

const CTqLispEvaluator::SpecialFormRow CTqLispEvaluator::kSpecialForms[] = {
    {L"QUOTE", &CTqLispEvaluator::Quote},
    {L"FUNCTION", &CTqLispEvaluator::Quote},
    {L"SETQ", &CTqLispEvaluator::Setq},
    {L"DEFUN", &CTqLispEvaluator::Defun},
    {L"LAMBDA", &CTqLispEvaluator::Lambda},
    {L"IF", &CTqLispEvaluator::If},
    {L"COND", &CTqLispEvaluator::Cond},
    {L"WHILE", &CTqLispEvaluator::While},
    {L"REPEAT", &CTqLispEvaluator::Repeat},
    {L"FOREACH", &CTqLispEvaluator::Foreach},
    {L"PROGN", &CTqLispEvaluator::Progn},
    {L"AND", &CTqLispEvaluator::And},
    {L"OR", &CTqLispEvaluator::Or},
};

CTqLispEvaluator::CTqLispEvaluator(CTqLISPKernel* pKernel) : m_pKernel(pKernel)
{
    m_pT = Intern(L"T");
    m_pT->m_pValue = m_pT;
    Intern(L"PI")->m_pValue = CTqLispValue::Real(M_PI);
    for (const auto* pSection : {&kTqLispNumberBuiltins, &kTqLispGeometryBuiltins,
                                 &kTqLispListBuiltins, &kTqLispStringBuiltins,
                                 &kTqLispProgramBuiltins, &kTqLispFileBuiltins}) {
        for (const TqLispBuiltin& builtin : *pSection) {
            auto pFunction = std::make_shared<CTqLispValue>(CTqLispValue::Kind::Builtin);
            pFunction->m_pBuiltin = &builtin;
            Intern(builtin.name)->m_pValue = std::move(pFunction);
        }
    }
    m_pErrorHandler = Intern(L"*ERROR*");
    for (std::size_t i = 0; i < std::size(kSpecialForms); ++i)
        Intern(kSpecialForms[i].name)->m_nSpecialForm = static_cast<std::uint8_t>(i + 1);
}

CTqLispEvaluator::~CTqLispEvaluator()
{
    // Closed here rather than by the last value holding one: whatever may
    // still hold such a value, the program's data reaches the disk now.
    for (const std::weak_ptr<CTqLispFile>& pWatched : m_files) {
        if (const std::shared_ptr<CTqLispFile> pFile = pWatched.lock())
            pFile->Close();
    }
    // A symbol's value may hold the symbol itself (T, (setq a 'a)): break
    // every such loop before the table goes.
    for (auto& entry : m_symbols)
        entry.second->m_pValue.reset();
}

CTqLispValuePtr CTqLispEvaluator::Intern(const std::wstring& name)
{
    std::wstring key = Upper(name);
    if (key == L"NIL")
        return nullptr;
    auto it = m_symbols.find(key);
    if (it != m_symbols.end())
        return it->second;
    auto pSymbol = std::make_shared<CTqLispValue>(CTqLispValue::Kind::Symbol);
    pSymbol->m_text = key;
    m_symbols.emplace(std::move(key), pSymbol);
    return pSymbol;
}

CTqLispValuePtr CTqLispEvaluator::ValueOf(const std::wstring& name) const
{
    auto it = m_symbols.find(Upper(name));
    return it == m_symbols.end() ? nullptr : it->second->m_pValue;
}

namespace {

// The lowest frame address an evaluation on this thread may reach; 0 when
// the thread's stack cannot be told. Asked once per thread: for the main
// thread the answer comes from reading the process's memory map, which took
// longer than a whole short evaluation.
std::uintptr_t threadStackLimit()
{
    thread_local const std::uintptr_t s_limit = [] {
        std::uintptr_t limit = 0;
        pthread_attr_t attributes;
        if (pthread_getattr_np(pthread_self(), &attributes) != 0)
            return limit;
        void* pLowest = nullptr;
        std::size_t size = 0;
        if (pthread_attr_getstack(&attributes, &pLowest, &size) == 0) {
            const auto lowest = reinterpret_cast<std::uintptr_t>(pLowest);
            limit = lowest + std::max<std::uintptr_t>(kMinStackReserve, size / 4);
        }
        pthread_attr_destroy(&attributes);
        return limit;
    }();
    return s_limit;
}

} // namespace

void CTqLispEvaluator::BeginRun()
{
    // The depth count is left alone: a command sent from inside an
    // evaluation may run a LISP command, which evaluates again on top of it.
    m_stackLimit = threadStackLimit();
}

CTqLispValuePtr CTqLispEvaluator::Eval(const CTqLispValuePtr& pExpression)
{
    if (!pExpression)
        return nullptr;
    switch (pExpression->m_kind) {
    case CTqLispValue::Kind::Symbol:
        return pExpression->m_pValue;
    case CTqLispValue::Kind::Cons:
        break;
    default:
        return pExpression;
    }
    CDepth depth(m_nDepth);
    const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (depth.Value() > kMaxEvalDepth || frame < m_stackLimit)
        throw CTqLispError(kStackOverflow);
    Step();
    return EvalCall(pExpression);
}

void CTqLispEvaluator::Poll()
{
    m_nUntilPoll = kPollSteps;
    if (m_pKernel && m_pKernel->PollUserBreak())
        throw CTqLispError::Cancel();
}

CTqLispValuePtr CTqLispEvaluator::EvalCall(const CTqLispValuePtr& pForm)
{
    const CTqLispValuePtr& pHead = pForm->m_pCar;
    CTqLispValuePtr pFunction;
    if (TqLispIsKind(pHead, CTqLispValue::Kind::Symbol)) {
        if (pHead->m_nSpecialForm != 0)
            return (this->*kSpecialForms[pHead->m_nSpecialForm - 1].form)(pForm->m_pCdr);
        pFunction = pHead->m_pValue;
        if (!pFunction || !pFunction->IsFunction())
            throw CTqLispError(L"no function definition: " + pHead->m_text);
    } else {
        pFunction = Eval(pHead);
        if (!pFunction || !pFunction->IsFunction())
            throw CTqLispError(L"bad function: " + TqLispText(pFunction, true));
    }
    // Walked by plain pointers: the form holds its cells while it runs.
    std::size_t count = 0;
    for (const CTqLispValue* pRest = pForm->m_pCdr.get(); pRest && pRest->IsCons();
         pRest = pRest->m_pCdr.get())
        ++count;
    CTqLispArgs args;
    args.reserve(count);
    for (const CTqLispValue* pRest = pForm->m_pCdr.get(); pRest && pRest->IsCons();
         pRest = pRest->m_pCdr.get())
        args.push_back(Eval(pRest->m_pCar));
    return Call(pFunction, args);
}

CTqLispValuePtr CTqLispEvaluator::Call(const CTqLispValuePtr& pFunction, const CTqLispArgs& args)
{
    if (pFunction->m_kind == CTqLispValue::Kind::Function)
        return CallUser(pFunction, args);
    const TqLispBuiltin& builtin = *pFunction->m_pBuiltin;
    const int count = static_cast<int>(args.size());
    if (count < builtin.minArgs)
        throw CTqLispError(L"too few arguments");
    if (builtin.maxArgs >= 0 && count > builtin.maxArgs)
        throw CTqLispError(L"too many arguments");
    return builtin.function(*this, args);
}

// The bindings stay in place until the error has been offered: the handler
// of the common idiom is a local of the failing function and restores
// settings kept in other locals.
CTqLispValuePtr CTqLispEvaluator::CallUser(const CTqLispValuePtr& pFunction,
                                           const CTqLispArgs& args)
{
    CBindings bindings;
    std::size_t next = 0;
    bool bLocals = false;
    for (CTqLispValuePtr pRest = pFunction->m_pCar; TqLispIsCons(pRest); pRest = pRest->m_pCdr) {
        const CTqLispValuePtr& pSymbol = pRest->m_pCar;
        if (pSymbol->m_text == L"/") {
            bLocals = true;
            continue;
        }
        if (bLocals) {
            bindings.Bind(pSymbol, nullptr);
            continue;
        }
        if (next >= args.size())
            throw CTqLispError(L"too few arguments");
        bindings.Bind(pSymbol, args[next++]);
    }
    if (next < args.size())
        throw CTqLispError(L"too many arguments");
    try {
        return EvalBody(pFunction->m_pCdr);
    } catch (CTqLispError& error) {
        OfferInFrame(error);
        throw;
    } catch (...) {
        CTqLispError error = CurrentError();
        OfferInFrame(error);
        throw error;
    }
}

void CTqLispEvaluator::OfferInFrame(CTqLispError& error)
{
    if (error.IsOffered())
        return;
    const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (m_nDepth + kHandlerDepth > kMaxEvalDepth || frame < m_stackLimit + kHandlerStack)
        return;
    OfferError(error);
}

CTqLispError CTqLispEvaluator::CurrentError()
{
    try {
        throw;
    } catch (const CTqLispError& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return CTqLispError(L"insufficient memory");
    } catch (const std::exception& error) {
        // A failure of the program or the kit behind a built-in.
        return CTqLispError(L"exception: "
                            + QString::fromLocal8Bit(error.what()).toStdWString());
    } catch (...) {
        return CTqLispError(L"exception in a built-in");
    }
}

void CTqLispEvaluator::OfferError(CTqLispError& error)
{
    if (error.IsOffered())
        return;
    const CTqLispValuePtr pHandler = m_pErrorHandler->m_pValue;
    if (m_bInHandler || !pHandler || !pHandler->IsFunction()) {
        error.SetOffered(false);
        return;
    }
    error.SetOffered(true);
    struct CHandlerRun
    {
        bool& bInHandler;
        ~CHandlerRun() { bInHandler = false; }
    } run{m_bInHandler};
    m_bInHandler = true;
    try {
        Apply(pHandler, {CTqLispValue::String(error.Message())});
    } catch (...) {
        // The handler's own failure is said plainly; the evaluation still
        // ends with the error that called it.
        ReportError(CurrentError().Message());
    }
}

void CTqLispEvaluator::ReportError(const std::wstring& message) const
{
    CTqAPI* pApi = m_pKernel ? m_pKernel->GetTqAPI() : nullptr;
    if (!pApi)
        return;
    try {
        pApi->zpk_promptW((L"\n; error: " + message).c_str());
    } catch (...) {
        // No command line to report on: the result code still says it.
    }
}

void CTqLispEvaluator::Track(const std::shared_ptr<CTqLispFile>& pFile)
{
    m_files.erase(std::remove_if(m_files.begin(), m_files.end(),
                                 [](const std::weak_ptr<CTqLispFile>& pWatched) {
                                     return pWatched.expired();
                                 }),
                  m_files.end());
    m_files.push_back(pFile);
}

void CTqLispEvaluator::CloseFiles()
{
    for (const std::weak_ptr<CTqLispFile>& pWatched : m_files) {
        const std::shared_ptr<CTqLispFile> pFile = pWatched.lock();
        if (pFile && pFile->IsOpen() && !pFile->Close())
            ReportError(L"cannot write to " + TqLispText(CTqLispValue::File(pFile), true));
    }
    m_files.clear();
}

CTqLispValuePtr CTqLispEvaluator::EvalBody(const CTqLispValuePtr& pBody)
{
    CTqLispValuePtr pValue;
    for (const CTqLispValue* pRest = pBody.get(); pRest && pRest->IsCons();
         pRest = pRest->m_pCdr.get())
        pValue = Eval(pRest->m_pCar);
    return pValue;
}

CTqLispValuePtr CTqLispEvaluator::Apply(const CTqLispValuePtr& pFunction, const CTqLispArgs& args)
{
    CTqLispValuePtr pCallee = pFunction;
    std::wstring name;
    if (TqLispIsKind(pCallee, CTqLispValue::Kind::Symbol)) {
        name = pCallee->m_text;
        pCallee = pCallee->m_pValue;
    }
    if (TqLispIsCons(pCallee) && TqLispIsKind(pCallee->m_pCar, CTqLispValue::Kind::Symbol)
        && pCallee->m_pCar->m_text == L"LAMBDA")
        pCallee = MakeFunction(pCallee->m_pCdr);
    if (!pCallee || !pCallee->IsFunction()) {
        if (!name.empty())
            throw CTqLispError(L"no function definition: " + name);
        throw CTqLispError(L"bad function: " + TqLispText(pFunction, true));
    }
    return Call(pCallee, args);
}

CTqLispValuePtr CTqLispEvaluator::EvalText(const std::wstring& text)
{
    CTqLispReader reader(text, *this);
    CTqLispValuePtr pExpression;
    CTqLispValuePtr pValue;
    while (reader.Next(pExpression))
        pValue = Eval(pExpression);
    return pValue;
}

bool CTqLispEvaluator::LoadFile(const std::wstring& name, CTqLispValuePtr& pValue)
{
    QString path = QString::fromStdWString(name);
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".lsp");
    if (QFileInfo(path).isRelative()) {
        const QString base = m_loadFolders.empty() ? QDir::currentPath()
                                                   : QString::fromStdWString(m_loadFolders.back());
        path = QDir(base).filePath(path);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);
    const std::wstring text = stream.readAll().toStdWString();

    m_loadFolders.push_back(QFileInfo(path).absolutePath().toStdWString());
    struct CFolderPop
    {
        std::vector<std::wstring>& folders;
        ~CFolderPop() { folders.pop_back(); }
    } pop{m_loadFolders};
    pValue = EvalText(text);
    return true;
}

CTqAPI& CTqLispEvaluator::Api() const
{
    CTqAPI* pApi = m_pKernel ? m_pKernel->GetTqAPI() : nullptr;
    if (!pApi)
        throw CTqLispError(L"no drawing to work on");
    return *pApi;
}

void CTqLispEvaluator::Write(const std::wstring& text) const
{
    Api().zpk_promptW(text.c_str());
}

CTqLispValuePtr CTqLispEvaluator::MakeFunction(const CTqLispValuePtr& pDefinition)
{
    if (!TqLispIsCons(pDefinition))
        throw CTqLispError(L"too few arguments");
    const CTqLispValuePtr& pParameters = pDefinition->m_pCar;
    for (const CTqLispValuePtr& pParameter : TqLispItems(pParameters))
        TqLispSymbol(pParameter);
    return CTqLispValue::Function(pParameters, pDefinition->m_pCdr);
}


namespace {

// How many unevaluated arguments a special form has, checked against its
// bounds; the forms then read them in place, without a copy.
std::size_t FormCount(const CTqLispValuePtr& pArgs, std::size_t minimum, std::size_t maximum)
{
    std::size_t count = 0;
    const CTqLispValue* pRest = pArgs.get();
    for (; pRest && pRest->IsCons(); pRest = pRest->m_pCdr.get())
        ++count;
    if (pRest)
        TqLispBadType(L"listp", pArgs);
    if (count < minimum)
        throw CTqLispError(L"too few arguments");
    if (count > maximum)
        throw CTqLispError(L"too many arguments");
    return count;
}

// The item at index of a list known to be that long.
const CTqLispValuePtr& Item(const CTqLispValuePtr& pList, std::size_t index)
{
    const CTqLispValue* pRest = pList.get();
    for (; index > 0; --index)
        pRest = pRest->m_pCdr.get();
    return pRest->m_pCar;
}

constexpr std::size_t kAny = static_cast<std::size_t>(-1);

} // namespace

CTqLispValuePtr CTqLispEvaluator::Quote(const CTqLispValuePtr& pArgs)
{
    FormCount(pArgs, 1, 1);
    return pArgs->m_pCar;
}

CTqLispValuePtr CTqLispEvaluator::Setq(const CTqLispValuePtr& pArgs)
{
    if (FormCount(pArgs, 2, kAny) % 2 != 0)
        throw CTqLispError(L"too few arguments");
    CTqLispValuePtr pValue;
    for (const CTqLispValue* pPair = pArgs.get(); pPair; pPair = pPair->m_pCdr->m_pCdr.get()) {
        const CTqLispValuePtr& pSymbol = TqLispSymbol(pPair->m_pCar);
        if (pSymbol == m_pT)
            throw CTqLispError(L"attempt to modify a protected symbol: T");
        pValue = Eval(pPair->m_pCdr->m_pCar);
        pSymbol->m_pValue = pValue;
    }
    return pValue;
}

CTqLispValuePtr CTqLispEvaluator::Defun(const CTqLispValuePtr& pArgs)
{
    FormCount(pArgs, 2, kAny);
    const CTqLispValuePtr& pName = TqLispSymbol(pArgs->m_pCar);
    if (pName == m_pT)
        throw CTqLispError(L"attempt to modify a protected symbol: T");
    pName->m_pValue = MakeFunction(pArgs->m_pCdr);
    // A "C:" function is also a command of the document; the bridge keeps
    // the name upper case.
    const std::wstring& name = pName->m_text;
    if (name.size() > 2 && name.compare(0, 2, L"C:") == 0 && m_pKernel)
        m_pKernel->ZVCO_RegisterCmd(name.substr(2).c_str(), 0);
    return pName;
}

CTqLispValuePtr CTqLispEvaluator::Lambda(const CTqLispValuePtr& pArgs)
{
    return MakeFunction(pArgs);
}

CTqLispValuePtr CTqLispEvaluator::If(const CTqLispValuePtr& pArgs)
{
    const std::size_t count = FormCount(pArgs, 2, 3);
    if (Eval(pArgs->m_pCar))
        return Eval(Item(pArgs, 1));
    return count == 3 ? Eval(Item(pArgs, 2)) : nullptr;
}

CTqLispValuePtr CTqLispEvaluator::Cond(const CTqLispValuePtr& pArgs)
{
    FormCount(pArgs, 0, kAny);
    for (const CTqLispValue* pRest = pArgs.get(); pRest; pRest = pRest->m_pCdr.get()) {
        const CTqLispValuePtr& pClause = pRest->m_pCar;
        if (!TqLispIsCons(pClause))
            TqLispBadType(L"listp", pClause);
        CTqLispValuePtr pTest = Eval(pClause->m_pCar);
        if (pTest)
            return pClause->m_pCdr ? EvalBody(pClause->m_pCdr) : pTest;
    }
    return nullptr;
}

CTqLispValuePtr CTqLispEvaluator::While(const CTqLispValuePtr& pArgs)
{
    FormCount(pArgs, 1, kAny);
    CTqLispValuePtr pValue;
    while (Eval(pArgs->m_pCar)) {
        Step();
        pValue = EvalBody(pArgs->m_pCdr);
    }
    return pValue;
}

CTqLispValuePtr CTqLispEvaluator::Repeat(const CTqLispValuePtr& pArgs)
{
    FormCount(pArgs, 1, kAny);
    const std::int32_t count = TqLispInteger(Eval(pArgs->m_pCar));
    CTqLispValuePtr pValue;
    for (std::int32_t i = 0; i < count; ++i) {
        Step();
        pValue = EvalBody(pArgs->m_pCdr);
    }
    return pValue;
}

CTqLispValuePtr CTqLispEvaluator::Foreach(const CTqLispValuePtr& pArgs)
{
    FormCount(pArgs, 2, kAny);
    const CTqLispValuePtr& pSymbol = TqLispSymbol(pArgs->m_pCar);
    const CTqLispArgs list = TqLispItems(Eval(Item(pArgs, 1)));
    CBindings bindings;
    bindings.Bind(pSymbol, pSymbol->m_pValue);
    CTqLispValuePtr pValue;
    for (const CTqLispValuePtr& pItem : list) {
        Step();
        pSymbol->m_pValue = pItem;
        pValue = EvalBody(pArgs->m_pCdr->m_pCdr);
    }
    return pValue;
}

CTqLispValuePtr CTqLispEvaluator::Progn(const CTqLispValuePtr& pArgs)
{
    return EvalBody(pArgs);
}

CTqLispValuePtr CTqLispEvaluator::And(const CTqLispValuePtr& pArgs)
{
    for (const CTqLispValue* pRest = pArgs.get(); pRest && pRest->IsCons();
         pRest = pRest->m_pCdr.get()) {
        if (!Eval(pRest->m_pCar))
            return nullptr;
    }
    return m_pT;
}

CTqLispValuePtr CTqLispEvaluator::Or(const CTqLispValuePtr& pArgs)
{
    for (const CTqLispValue* pRest = pArgs.get(); pRest && pRest->IsCons();
         pRest = pRest->m_pCdr.get()) {
        if (Eval(pRest->m_pCar))
            return m_pT;
    }
    return nullptr;
}
