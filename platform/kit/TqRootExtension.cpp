#include "TqRootExtension.h"

#include "OdError.h"

#include <atomic>
#include <chrono>
#include <cstdio>

namespace {

std::atomic<CTqRootExtension*> s_pExtension{nullptr};

} // namespace

CTqRootExtension::~CTqRootExtension() = default;

bool CTqRootExtension::AllowVeto(const std::vector<OdEditorReactorPtr>& /*reactors*/)
{
    return false;
}

bool CTqRootExtension::IsVeto(const std::vector<OdEditorReactorPtr>& /*reactors*/)
{
    return false;
}

void CTqRootExtension::ExceptionCallback(const OdError* pError, const OdChar* file,
                                         const OdChar* line)
{
    if (!pError || pError->code() == eOk)
        return;
    // The code's text alone would not say what failed where.
    OdString text = pError->description();
    if (!pError->context().isEmpty())
        text += OdString(L": ") + pError->context();
    ExceptionCallback(text.c_str(), file, line);
}

void CTqRootExtension::ExceptionCallback(const OdChar* /*message*/, const OdChar* /*file*/,
                                         const OdChar* /*line*/)
{
}

void CTqRootExtension::WriteDebugMessage(const OdChar* message)
{
    if (message)
        std::fprintf(stderr, "%s\n", OdString(message).toUtf8().c_str());
}

OdUInt64 CTqRootExtension::GetTickCount64()
{
    using namespace std::chrono;
    return static_cast<OdUInt64>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SetTqRootExtension(CTqRootExtension* pExtension)
{
    s_pExtension.store(pExtension);
}

CTqRootExtension* GetTqRootExtension()
{
    return s_pExtension.load();
}
