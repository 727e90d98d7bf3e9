#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbHatch.h>

#include <vector>

// Below this spacing, in output units, the lines of one family of a hatch
// pattern run into each other on the page: drawing them one by one only
// costs time and gives a grey area that a filled one shows better.
constexpr double kMinPatternLineSpacing = 0.5;

// Whether every family of lines of a hatch pattern (its definition lines
// as they stand) keeps at least kMinPatternLineSpacing between its lines
// when drawn at scale (drawing units to output units). A family whose
// offset runs along its lines has no spacing; an empty pattern passes.
TQ_EXPORT bool CheckPatternImpl(const std::vector<OdDbHatch::PatternLine>& lines, double scale);
