#pragma once

#include <kit/TqExport.h>

// Turns wheel deltas (eighths of a degree, 120 a notch) into zoom factors.
// A fine-stepping wheel or a touchpad reports parts of a notch: they add up
// until a whole notch is reached, so a slow turn zooms as much as a quick
// one and the remainder waits for the next event. Each whole notch zooms by
// 1 / (1 - f) inwards (a positive delta) and by (1 - f) outwards, where f
// is ZOOMFACTOR / 300.
class TQ_EXPORT CTqMouseWheelAccumulator
{
public:
    // One notch, in eighths of a degree.
    static constexpr int kNotch = 120;

    // Adds delta (negated first when bReversed: ZOOMWHEEL 1) and gives the
    // factor of the whole notches reached; 1 while less than a notch has
    // gathered. zoomFactor is ZOOMFACTOR (3 to 100).
    double Add(int delta, int zoomFactor, bool bReversed);
    // What waits for the next event, signed.
    int GetRemainder() const { return m_nAccumulated; }
    void Reset() { m_nAccumulated = 0; }

private:
    int m_nAccumulated = 0;
};
