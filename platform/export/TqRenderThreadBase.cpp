#include "TqRenderThreadBase.h"

namespace {

std::vector<QThread*>& renderThreads()
{
    static std::vector<QThread*> s_threads;
    return s_threads;
}

} // namespace

void CTqRenderThreadBase::registerRenderThread(QThread* pThread)
{
    if (pThread)
        renderThreads().push_back(pThread);
}

std::size_t CTqRenderThreadBase::renderThreadCount()
{
    return renderThreads().size();
}

void CTqRenderThreadBase::deallocateRenderThreads()
{
    std::vector<QThread*> threads;
    threads.swap(renderThreads());
    for (QThread* pThread : threads) {
        pThread->quit();
        pThread->wait();
        delete pThread;
    }
}
