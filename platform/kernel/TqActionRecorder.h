#pragma once

#include <kit/TqExport.h>

// A document's action recorder as the kernel and the variable framework
// see it: whether it is recording the user's actions, or playing a
// recorded action macro back. The shell's recorder implements it.
class TQ_EXPORT CTqActionRecorder
{
public:
    virtual ~CTqActionRecorder() = default;

    virtual bool IsRecording() const = 0;
    virtual bool IsPlaying() const = 0;
};
