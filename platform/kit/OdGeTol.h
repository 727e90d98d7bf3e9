#pragma once

// The two tolerances of geometric equality: how far apart two points may be
// and still be the same point, and how far apart two vectors may be (and how
// short a vector may be before it counts as zero).
class OdGeTol
{
public:
    OdGeTol() = default;
    OdGeTol(double equalPoint, double equalVector)
        : m_equalPoint(equalPoint)
        , m_equalVector(equalVector)
    {
    }

    double equalPoint() const { return m_equalPoint; }
    double equalVector() const { return m_equalVector; }
    void setEqualPoint(double tolerance) { m_equalPoint = tolerance; }
    void setEqualVector(double tolerance) { m_equalVector = tolerance; }

private:
    double m_equalPoint = 1e-10;
    double m_equalVector = 1e-10;
};
