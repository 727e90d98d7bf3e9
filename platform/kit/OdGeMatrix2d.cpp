#include "OdGeMatrix2d.h"

#include "OdError.h"

#include <cmath>

const OdGeMatrix2d OdGeMatrix2d::kIdentity;

OdGeMatrix2d& OdGeMatrix2d::setToIdentity()
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            entry[r][c] = r == c ? 1.0 : 0.0;
    return *this;
}

OdGeMatrix2d OdGeMatrix2d::operator*(const OdGeMatrix2d& other) const
{
    OdGeMatrix2d result;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k)
                sum += entry[r][k] * other.entry[k][c];
            result.entry[r][c] = sum;
        }
    }
    return result;
}

OdGeMatrix2d& OdGeMatrix2d::operator*=(const OdGeMatrix2d& other)
{
    return *this = *this * other;
}

OdGeMatrix2d& OdGeMatrix2d::preMultBy(const OdGeMatrix2d& left)
{
    return *this = left * *this;
}

OdGeMatrix2d& OdGeMatrix2d::postMultBy(const OdGeMatrix2d& right)
{
    return *this = *this * right;
}

double OdGeMatrix2d::det() const
{
    const double (&m)[3][3] = entry;
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
         - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
         + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

bool OdGeMatrix2d::isSingular(const OdGeTol& tol) const
{
    return std::fabs(det()) <= tol.equalVector();
}

bool OdGeMatrix2d::inverse(OdGeMatrix2d& result, const OdGeTol& tol) const
{
    const double d = det();
    if (std::fabs(d) <= tol.equalVector())
        return false;
    const double (&m)[3][3] = entry;
    OdGeMatrix2d inv;
    inv.entry[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / d;
    inv.entry[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / d;
    inv.entry[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / d;
    inv.entry[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / d;
    inv.entry[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / d;
    inv.entry[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / d;
    inv.entry[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / d;
    inv.entry[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / d;
    inv.entry[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / d;
    result = inv;
    return true;
}

OdGeMatrix2d OdGeMatrix2d::inverse() const
{
    OdGeMatrix2d result;
    if (!inverse(result))
        throw OdError(OdString(L"A singular matrix has no inverse"));
    return result;
}

OdGeMatrix2d& OdGeMatrix2d::invert()
{
    return *this = inverse();
}

bool OdGeMatrix2d::isEqualTo(const OdGeMatrix2d& other, const OdGeTol& tol) const
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (std::fabs(entry[r][c] - other.entry[r][c]) > tol.equalVector())
                return false;
    return true;
}

OdGeMatrix2d& OdGeMatrix2d::setToTranslation(const OdGeVector2d& offset)
{
    setToIdentity();
    entry[0][2] = offset.x;
    entry[1][2] = offset.y;
    return *this;
}

OdGeMatrix2d& OdGeMatrix2d::setToRotation(double angle, const OdGePoint2d& center)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    setToIdentity();
    entry[0][0] = c;
    entry[0][1] = -s;
    entry[1][0] = s;
    entry[1][1] = c;
    // Rotating about the center: the center must map onto itself.
    entry[0][2] = center.x - (c * center.x - s * center.y);
    entry[1][2] = center.y - (s * center.x + c * center.y);
    return *this;
}

OdGeMatrix2d& OdGeMatrix2d::setToScaling(double scale, const OdGePoint2d& center)
{
    setToIdentity();
    entry[0][0] = scale;
    entry[1][1] = scale;
    entry[0][2] = center.x * (1.0 - scale);
    entry[1][2] = center.y * (1.0 - scale);
    return *this;
}

OdGeMatrix2d OdGeMatrix2d::translation(const OdGeVector2d& offset)
{
    return OdGeMatrix2d().setToTranslation(offset);
}

OdGeMatrix2d OdGeMatrix2d::rotation(double angle, const OdGePoint2d& center)
{
    return OdGeMatrix2d().setToRotation(angle, center);
}

OdGeMatrix2d OdGeMatrix2d::scaling(double scale, const OdGePoint2d& center)
{
    return OdGeMatrix2d().setToScaling(scale, center);
}
