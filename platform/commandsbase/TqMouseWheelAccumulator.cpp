#include "TqMouseWheelAccumulator.h"

#include <cstdlib>

double CTqMouseWheelAccumulator::Add(int delta, int zoomFactor, bool bReversed)
{
    m_nAccumulated += bReversed ? -delta : delta;
    const double f = zoomFactor / 300.0;
    double factor = 1.0;
    while (std::abs(m_nAccumulated) >= kNotch) {
        if (m_nAccumulated > 0) {
            factor *= 1.0 / (1.0 - f);
            m_nAccumulated -= kNotch;
        } else {
            factor *= 1.0 - f;
            m_nAccumulated += kNotch;
        }
    }
    return factor;
}
