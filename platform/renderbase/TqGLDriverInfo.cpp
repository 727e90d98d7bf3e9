#include "TqGLDriverInfo.h"

namespace {

CTqGLDriverInfo::Answers& answers()
{
    static CTqGLDriverInfo::Answers s_answers;
    return s_answers;
}

} // namespace

bool CTqGLDriverInfo::canUseCoreProfile()
{
    return answers().bCoreProfile;
}

int CTqGLDriverInfo::glMajorVersion()
{
    return answers().major;
}

int CTqGLDriverInfo::glMinorVersion()
{
    return answers().minor;
}

bool CTqGLDriverInfo::supportsShaderFiltering(int /*profile*/)
{
    return answers().bShaderFiltering;
}

void CTqGLDriverInfo::SetAnswers(const Answers& newAnswers)
{
    answers() = newAnswers;
}

void CTqGLDriverInfo::ResetAnswers()
{
    answers() = Answers();
}
