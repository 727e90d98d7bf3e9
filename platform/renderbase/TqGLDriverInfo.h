#pragma once

#include <kit/TqExport.h>

// What the OpenGL driver offers the program's views. The views paint with
// QPainter and need no OpenGL of their own, so the answers describe the
// profile they run under without making a context: the core profile at 3.3,
// with shader filtering. A test sets other answers to drive the start's
// choice of surface format.
class TQ_EXPORT CTqGLDriverInfo
{
public:
    struct Answers
    {
        bool bCoreProfile = true;
        int major = 3;
        int minor = 3;
        bool bShaderFiltering = true;
    };

    static bool canUseCoreProfile();
    // The core profile's version.
    static int glMajorVersion();
    static int glMinorVersion();
    // Whether selection effects can be drawn for the profile (0 the core
    // profile, 1 the compatibility one).
    static bool supportsShaderFiltering(int profile);

    static void SetAnswers(const Answers& answers);
    static void ResetAnswers();
};
