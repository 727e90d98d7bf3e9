#include "TqExecutionContext.h"

#include "TqExpressionParser.h"
#include "TqResult.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdint>

namespace {

// GUI thread only, like every use of command input.
CTqExecutionContext* s_pActiveContext = nullptr;
CTqExecutionContext* s_pNextContext = nullptr;

struct Arena
{
    QMutex mutex;
    unsigned char* pBegin = nullptr;
    std::size_t size = 0;
    std::size_t used = 0;
};

Arena& arena()
{
    static Arena s_arena;
    return s_arena;
}

} // namespace

CTqExecutionContext::CTqExecutionContext(Type type) : m_type(type)
{
    if (!s_pActiveContext)
        s_pActiveContext = this;
}

CTqExecutionContext::~CTqExecutionContext()
{
    if (s_pActiveContext == this)
        s_pActiveContext = nullptr;
    if (s_pNextContext == this)
        s_pNextContext = nullptr;
}

CTqExecutionContext* CTqExecutionContext::GetActiveTqExecutionContext()
{
    return s_pActiveContext;
}

void CTqExecutionContext::SetActiveTqExecutionContext(CTqExecutionContext* pContext)
{
    s_pActiveContext = pContext;
}

CTqExecutionContext* CTqExecutionContext::GetNextExecutionContext()
{
    return s_pNextContext;
}

void CTqExecutionContext::SetNextExecutionContext(CTqExecutionContext* pContext)
{
    s_pNextContext = pContext;
}

OdResBufPtr CTqExecutionContext::Start(CTqExecutionContext* pPrevious,
                                       CTqExpressionParser* pParser)
{
    // Without fibers the run happens here, in the caller's stack; the
    // previous context is active again however the run ends.
    struct Restore
    {
        CTqExecutionContext* pPrevious;
        ~Restore() { s_pActiveContext = pPrevious; }
    } restore{pPrevious};
    s_pActiveContext = this;
    m_bFinished = false;
    m_bSuspended = false;
    if (!pParser) {
        // Nothing to run: the answer of a run that failed.
        m_bFinished = true;
        return OdResBuf::newRb(TqResult::kError);
    }
    pParser->SetExecutionContext(this);
    // Run may delete the parser: it is not touched afterwards.
    OdResBufPtr pResult = Run(pParser);
    m_bFinished = true;
    return pResult;
}

void CTqExecutionContext::Suspend()
{
    m_bSuspended = true;
}

void CTqExecutionContext::Resume()
{
    // The nested input loop that suspended the context is still running in
    // the caller's stack; it goes on as soon as the state says so.
    m_bSuspended = false;
}

bool CTqExecutionContext::CreateAllocator(void* pBuffer, std::size_t size)
{
    Arena& a = arena();
    QMutexLocker lock(&a.mutex);
    if (a.pBegin || !pBuffer || size == 0)
        return false;
    a.pBegin = static_cast<unsigned char*>(pBuffer);
    a.size = size;
    a.used = 0;
    return true;
}

bool CTqExecutionContext::ReleaseAllocator(void* pBuffer)
{
    Arena& a = arena();
    QMutexLocker lock(&a.mutex);
    if (!a.pBegin || a.pBegin != pBuffer)
        return false;
    a.pBegin = nullptr;
    a.size = 0;
    a.used = 0;
    return true;
}

bool CTqExecutionContext::HasAllocator()
{
    Arena& a = arena();
    QMutexLocker lock(&a.mutex);
    return a.pBegin != nullptr;
}

void* CTqExecutionContext::Allocate(std::size_t size)
{
    Arena& a = arena();
    QMutexLocker lock(&a.mutex);
    if (!a.pBegin || size == 0)
        return nullptr;
    // Align the address, not the offset: the buffer itself may sit anywhere.
    constexpr std::uintptr_t kAlign = alignof(std::max_align_t);
    const std::uintptr_t next = reinterpret_cast<std::uintptr_t>(a.pBegin) + a.used;
    const std::size_t padding = static_cast<std::size_t>((kAlign - next % kAlign) % kAlign);
    if (padding > a.size - a.used || size > a.size - a.used - padding)
        return nullptr;
    void* pBlock = a.pBegin + a.used + padding;
    a.used += padding + size;
    return pBlock;
}

void CTqExecutionContext::ResetAllocator()
{
    Arena& a = arena();
    QMutexLocker lock(&a.mutex);
    a.used = 0;
}

std::size_t CTqExecutionContext::AllocatorCapacity()
{
    Arena& a = arena();
    QMutexLocker lock(&a.mutex);
    return a.size;
}

std::size_t CTqExecutionContext::AllocatorUsed()
{
    Arena& a = arena();
    QMutexLocker lock(&a.mutex);
    return a.used;
}
