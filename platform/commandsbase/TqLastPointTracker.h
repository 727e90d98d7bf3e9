#pragma once

#include <kit/TqExport.h>

#include <kernel/TqTracker.h>

// The tracker that stays with a document's input for as long as its drawing
// is open, named "CTqLastPointTracker". The command history owns one and
// the document lists it with its input-point manager as a permanent
// tracker.
// TODO(rendering): showing the last point, with the tracker drawing.
class TQ_EXPORT CTqLastPointTracker : public CTqTracker
{
public:
    CTqLastPointTracker();
    ~CTqLastPointTracker() override;
};
