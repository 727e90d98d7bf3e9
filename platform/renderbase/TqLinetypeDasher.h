#pragma once

#include <kit/TqExport.h>

#include <QLineF>
#include <QVector>

#include <vector>

// Cuts strokes into the dashes, gaps and dots of a linetype's pattern. The
// pattern's elements are lengths in the units the strokes are measured in:
// a positive one is a dash, a negative one a gap, zero a dot. The pattern
// runs from each stroke's start, so a caller that cuts a stroke piece by
// piece passes how far along the stroke each piece starts.
class TQ_EXPORT CTqLinetypeDasher
{
public:
    // Continuous: nothing is cut.
    CTqLinetypeDasher() = default;
    explicit CTqLinetypeDasher(std::vector<double> elements);

    // No gaps to cut (no pattern, or one with no gap or no length).
    bool IsContinuous() const { return m_length <= 0.0 || !m_bHasGap; }
    // The length of one repeat of the pattern.
    double PatternLength() const { return m_length; }
    int ElementCount() const { return static_cast<int>(m_elements.size()); }
    // The same pattern, every element times factor.
    CTqLinetypeDasher Scaled(double factor) const;

    // Appends to out the drawn parts of the piece from..to of a stroke, the
    // piece starting distance along the stroke, the pattern's elements
    // taken times scale (the view's pixels per drawing unit, without a
    // scaled copy of the pattern for each stroke). A dot is drawn as a
    // piece dotLength long (cut short at the piece's end).
    void Dash(const QPointF& from, const QPointF& to, double distance, double scale,
              double dotLength, QVector<QLineF>& out) const;

private:
    std::vector<double> m_elements;
    double m_length = 0.0;
    bool m_bHasGap = false;
};
