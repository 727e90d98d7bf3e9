#pragma once

#include <kit/TqExport.h>

#include "TqCustomActionData.h"

#include <vector>

// A document's action recorder as the kernel and the variable framework
// see it: whether it is recording the user's actions, or playing a
// recorded action macro back. The shell's recorder implements it.
class TQ_EXPORT CTqActionRecorder
{
public:
    virtual ~CTqActionRecorder() = default;

    virtual bool IsRecording() const = 0;
    virtual bool IsPlaying() const = 0;

    // Whether a recording keeps the details (a renamed layout's names ...):
    // a caller reports a detail only while this and IsRecording are true.
    virtual bool IsDetailed() const { return false; }
    // Appends a custom action of kind with its data, in order, to the
    // recording. It does not look at IsRecording: that is the caller's test.
    virtual void OnCustomAction(int kind, const std::vector<CTqCustomActionData>& data)
    {
        static_cast<void>(kind);
        static_cast<void>(data);
    }
};
