#include "TqLinetypeDasher.h"

#include <algorithm>
#include <cmath>

CTqLinetypeDasher::CTqLinetypeDasher(std::vector<double> elements) : m_elements(std::move(elements))
{
    for (double element : m_elements) {
        m_length += std::abs(element);
        m_bHasGap = m_bHasGap || element < 0.0;
    }
    if (!std::isfinite(m_length))
        m_length = 0.0;
}

CTqLinetypeDasher CTqLinetypeDasher::Scaled(double factor) const
{
    std::vector<double> elements = m_elements;
    for (double& element : elements)
        element *= factor;
    return CTqLinetypeDasher(std::move(elements));
}

void CTqLinetypeDasher::Dash(const QPointF& from, const QPointF& to, double distance,
                             double scale, double dotLength, QVector<QLineF>& out) const
{
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    const double period = m_length * scale;
    if (IsContinuous() || !(period > 0.0) || !std::isfinite(period)) {
        out.append(QLineF(from, to));
        return;
    }
    if (length <= 0.0)
        return;
    const QPointF unit = along / length;
    // Where in the pattern the piece starts: the element and how far into it.
    double phase = std::fmod(std::max(distance, 0.0), period);
    size_t element = 0;
    while (element < m_elements.size() && phase >= std::abs(m_elements[element]) * scale
           && !(m_elements[element] == 0.0 && phase == 0.0)) {
        phase -= std::abs(m_elements[element]) * scale;
        ++element;
    }
    if (element == m_elements.size())
        element = 0;
    double at = -phase;   // where the current element starts, along the piece
    // Guards against a pattern far finer than the piece; the caller draws
    // such patterns continuous, so this only bounds a mistake.
    constexpr int kMaxElements = 1 << 20;
    for (int count = 0; at < length && count < kMaxElements; ++count) {
        const double elementLength = m_elements[element] * scale;
        if (elementLength > 0.0) {
            const double start = std::max(at, 0.0);
            const double end = std::min(at + elementLength, length);
            if (end > start)
                out.append(QLineF(from + unit * start, from + unit * end));
        } else if (elementLength == 0.0 && at >= 0.0) {
            out.append(QLineF(from + unit * at, from + unit * std::min(at + dotLength, length)));
        }
        at += std::abs(elementLength);
        element = (element + 1) % m_elements.size();
    }
}
