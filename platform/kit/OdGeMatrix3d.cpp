#include "OdGeMatrix3d.h"

#include "OdError.h"
#include "OdGePlane.h"

#include <algorithm>
#include <cmath>
#include <utility>

const OdGeMatrix3d OdGeMatrix3d::kIdentity;

namespace {

void throwZeroVector(const OdChar* what)
{
    throw OdError(OdString(what) + L" must not be a zero vector");
}

} // namespace

OdGeMatrix3d& OdGeMatrix3d::setToIdentity()
{
    return *this = OdGeMatrix3d();
}

OdGeMatrix3d OdGeMatrix3d::operator*(const OdGeMatrix3d& other) const
{
    OdGeMatrix3d result;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += entry[r][k] * other.entry[k][c];
            result.entry[r][c] = sum;
        }
    }
    return result;
}

OdGeMatrix3d& OdGeMatrix3d::operator*=(const OdGeMatrix3d& other)
{
    return *this = *this * other;
}

OdGeMatrix3d& OdGeMatrix3d::preMultBy(const OdGeMatrix3d& left)
{
    return *this = left * *this;
}

OdGeMatrix3d& OdGeMatrix3d::postMultBy(const OdGeMatrix3d& right)
{
    return *this = *this * right;
}

OdGeMatrix3d& OdGeMatrix3d::setToProduct(const OdGeMatrix3d& left, const OdGeMatrix3d& right)
{
    return *this = left * right;
}

double OdGeMatrix3d::det() const
{
    // Laplace expansion along the first row over 3x3 minors.
    auto minor3 = [this](int skipColumn) {
        int cols[3];
        for (int c = 0, n = 0; c < 4; ++c)
            if (c != skipColumn)
                cols[n++] = c;
        const double (&m)[4][4] = entry;
        return m[1][cols[0]] * (m[2][cols[1]] * m[3][cols[2]] - m[2][cols[2]] * m[3][cols[1]])
             - m[1][cols[1]] * (m[2][cols[0]] * m[3][cols[2]] - m[2][cols[2]] * m[3][cols[0]])
             + m[1][cols[2]] * (m[2][cols[0]] * m[3][cols[1]] - m[2][cols[1]] * m[3][cols[0]]);
    };
    double sum = 0.0;
    for (int c = 0; c < 4; ++c)
        sum += (c % 2 == 0 ? 1.0 : -1.0) * entry[0][c] * minor3(c);
    return sum;
}

bool OdGeMatrix3d::isSingular(const OdGeTol& tol) const
{
    OdGeMatrix3d unused;
    return !inverse(unused, tol);
}

// Gauss-Jordan elimination with partial pivoting; a pivot no larger than the
// vector tolerance means the rows are dependent.
bool OdGeMatrix3d::inverse(OdGeMatrix3d& result, const OdGeTol& tol) const
{
    double a[4][4];
    double inv[4][4];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a[r][c] = entry[r][c];
            inv[r][c] = r == c ? 1.0 : 0.0;
        }
    }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        if (std::fabs(a[pivot][col]) <= tol.equalVector())
            return false;
        if (pivot != col) {
            std::swap(a[pivot], a[col]);
            std::swap(inv[pivot], inv[col]);
        }
        const double p = a[col][col];
        for (int c = 0; c < 4; ++c) {
            a[col][c] /= p;
            inv[col][c] /= p;
        }
        for (int r = 0; r < 4; ++r) {
            if (r == col || a[r][col] == 0.0)
                continue;
            const double f = a[r][col];
            for (int c = 0; c < 4; ++c) {
                a[r][c] -= f * a[col][c];
                inv[r][c] -= f * inv[col][c];
            }
        }
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            result.entry[r][c] = inv[r][c];
    return true;
}

OdGeMatrix3d OdGeMatrix3d::inverse() const
{
    OdGeMatrix3d result;
    if (!inverse(result))
        throw OdError(OdString(L"A singular matrix has no inverse"));
    return result;
}

OdGeMatrix3d& OdGeMatrix3d::invert()
{
    return *this = inverse();
}

OdGeMatrix3d OdGeMatrix3d::transpose() const
{
    OdGeMatrix3d result;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            result.entry[r][c] = entry[c][r];
    return result;
}

OdGeMatrix3d& OdGeMatrix3d::transposeIt()
{
    return *this = transpose();
}

bool OdGeMatrix3d::isEqualTo(const OdGeMatrix3d& other, const OdGeTol& tol) const
{
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // The translation column holds positions, the rest directions.
            const double limit = c == 3 && r < 3 ? tol.equalPoint() : tol.equalVector();
            if (std::fabs(entry[r][c] - other.entry[r][c]) > limit)
                return false;
        }
    }
    return true;
}

OdGeVector3d OdGeMatrix3d::translation() const
{
    return OdGeVector3d(entry[0][3], entry[1][3], entry[2][3]);
}

OdGeMatrix3d& OdGeMatrix3d::setTranslation(const OdGeVector3d& offset)
{
    entry[0][3] = offset.x;
    entry[1][3] = offset.y;
    entry[2][3] = offset.z;
    return *this;
}

OdGeMatrix3d& OdGeMatrix3d::setToTranslation(const OdGeVector3d& offset)
{
    setToIdentity();
    return setTranslation(offset);
}

OdGeMatrix3d& OdGeMatrix3d::setToRotation(double angle, const OdGeVector3d& axis,
                                          const OdGePoint3d& center)
{
    if (axis.isZeroLength())
        throwZeroVector(L"A rotation axis");
    const OdGeVector3d u = axis.normal();
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    setToIdentity();
    entry[0][0] = t * u.x * u.x + c;
    entry[0][1] = t * u.x * u.y - s * u.z;
    entry[0][2] = t * u.x * u.z + s * u.y;
    entry[1][0] = t * u.x * u.y + s * u.z;
    entry[1][1] = t * u.y * u.y + c;
    entry[1][2] = t * u.y * u.z - s * u.x;
    entry[2][0] = t * u.x * u.z - s * u.y;
    entry[2][1] = t * u.y * u.z + s * u.x;
    entry[2][2] = t * u.z * u.z + c;
    // The center maps onto itself: translation = center - R * center.
    OdGePoint3d moved(center);
    moved.transformBy(*this);
    return setTranslation(center - moved);
}

OdGeMatrix3d& OdGeMatrix3d::setToScaling(double scale, const OdGePoint3d& center)
{
    setToIdentity();
    entry[0][0] = scale;
    entry[1][1] = scale;
    entry[2][2] = scale;
    return setTranslation(center.asVector() * (1.0 - scale));
}

OdGeMatrix3d& OdGeMatrix3d::setToMirroring(const OdGePlane& mirrorPlane)
{
    // I - 2 n n^T about the origin, moved so the plane's points stay put.
    const OdGeVector3d n = mirrorPlane.normal();
    const double v[3] = {n.x, n.y, n.z};
    setToIdentity();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            entry[r][c] -= 2.0 * v[r] * v[c];
    }
    return setTranslation(n * (2.0 * n.dotProduct(mirrorPlane.pointOnPlane().asVector())));
}

bool OdGeMatrix3d::isUniScaledOrtho(const OdGeTol& tol) const
{
    if (entry[3][0] != 0.0 || entry[3][1] != 0.0 || entry[3][2] != 0.0 || entry[3][3] != 1.0)
        return false;
    OdGeVector3d columns[3];
    for (int c = 0; c < 3; ++c)
        columns[c] = OdGeVector3d(entry[0][c], entry[1][c], entry[2][c]);
    const double s = scale();
    if (s <= tol.equalVector())
        return false;
    const double square = s * s;
    const double limit = tol.equalVector() * square;
    for (int c = 0; c < 3; ++c) {
        if (std::fabs(columns[c].lengthSqrd() - square) > limit)
            return false;
        if (std::fabs(columns[c].dotProduct(columns[(c + 1) % 3])) > limit)
            return false;
    }
    return true;
}

double OdGeMatrix3d::scale() const
{
    double longest = 0.0;
    for (int c = 0; c < 3; ++c)
        longest = std::max(longest, OdGeVector3d(entry[0][c], entry[1][c], entry[2][c]).lengthSqrd());
    return std::sqrt(longest);
}

OdGeMatrix3d& OdGeMatrix3d::setCoordSystem(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                                           const OdGeVector3d& yAxis, const OdGeVector3d& zAxis)
{
    setToIdentity();
    const OdGeVector3d* axes[3] = {&xAxis, &yAxis, &zAxis};
    for (int c = 0; c < 3; ++c) {
        entry[0][c] = axes[c]->x;
        entry[1][c] = axes[c]->y;
        entry[2][c] = axes[c]->z;
    }
    return setTranslation(origin.asVector());
}

void OdGeMatrix3d::getCoordSystem(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis,
                                  OdGeVector3d& zAxis) const
{
    origin.set(entry[0][3], entry[1][3], entry[2][3]);
    xAxis = OdGeVector3d(entry[0][0], entry[1][0], entry[2][0]);
    yAxis = OdGeVector3d(entry[0][1], entry[1][1], entry[2][1]);
    zAxis = OdGeVector3d(entry[0][2], entry[1][2], entry[2][2]);
}

OdGeMatrix3d& OdGeMatrix3d::setToAlignCoordSys(
    const OdGePoint3d& fromOrigin, const OdGeVector3d& fromXAxis, const OdGeVector3d& fromYAxis,
    const OdGeVector3d& fromZAxis, const OdGePoint3d& toOrigin, const OdGeVector3d& toXAxis,
    const OdGeVector3d& toYAxis, const OdGeVector3d& toZAxis)
{
    OdGeMatrix3d from;
    from.setCoordSystem(fromOrigin, fromXAxis, fromYAxis, fromZAxis);
    OdGeMatrix3d to;
    to.setCoordSystem(toOrigin, toXAxis, toYAxis, toZAxis);
    return *this = to * from.inverse();
}

OdGeVector3d OdGeMatrix3d::arbitraryAxis(const OdGeVector3d& normal)
{
    if (normal.isZeroLength())
        throwZeroVector(L"A plane normal");
    const OdGeVector3d n = normal.normal();
    constexpr double kNearZ = 1.0 / 64.0;
    if (std::fabs(n.x) < kNearZ && std::fabs(n.y) < kNearZ)
        return OdGeVector3d::kYAxis.crossProduct(n).normal();
    return OdGeVector3d::kZAxis.crossProduct(n).normal();
}

OdGeMatrix3d& OdGeMatrix3d::setToPlaneToWorld(const OdGeVector3d& normal)
{
    // Nearly every entity lies in the plane of z, whose axes are the
    // world's: no roots to take.
    if (normal.x == 0.0 && normal.y == 0.0 && normal.z > 0.0)
        return setToIdentity();
    const OdGeVector3d xAxis = arbitraryAxis(normal);
    const OdGeVector3d zAxis = normal.normal();
    const OdGeVector3d yAxis = zAxis.crossProduct(xAxis).normal();
    return setCoordSystem(OdGePoint3d::kOrigin, xAxis, yAxis, zAxis);
}

OdGeMatrix3d& OdGeMatrix3d::setToWorldToPlane(const OdGeVector3d& normal)
{
    // The plane's axes are orthonormal, so the transpose is the inverse.
    setToPlaneToWorld(normal);
    return transposeIt();
}

OdGeMatrix3d OdGeMatrix3d::translation(const OdGeVector3d& offset)
{
    return OdGeMatrix3d().setToTranslation(offset);
}

OdGeMatrix3d OdGeMatrix3d::rotation(double angle, const OdGeVector3d& axis,
                                    const OdGePoint3d& center)
{
    return OdGeMatrix3d().setToRotation(angle, axis, center);
}

OdGeMatrix3d OdGeMatrix3d::scaling(double scale, const OdGePoint3d& center)
{
    return OdGeMatrix3d().setToScaling(scale, center);
}

OdGeMatrix3d OdGeMatrix3d::mirroring(const OdGePlane& mirrorPlane)
{
    return OdGeMatrix3d().setToMirroring(mirrorPlane);
}

OdGeMatrix3d OdGeMatrix3d::planeToWorld(const OdGeVector3d& normal)
{
    return OdGeMatrix3d().setToPlaneToWorld(normal);
}

OdGeMatrix3d OdGeMatrix3d::worldToPlane(const OdGeVector3d& normal)
{
    return OdGeMatrix3d().setToWorldToPlane(normal);
}
