#pragma once

#include "TqExport.h"

#include "OdGePoint3d.h"
#include "OdGeVector3d.h"
#include "OdString.h"

#include <string>
#include <vector>

class OdDbMText;
class OdDbText;

// Where the characters of a text stand, by the kit's estimate of the size
// of letters: the control codes of single-line text (%%d ...) become their
// symbols, and multi-line text loses its formatting codes and breaks into
// lines. Texts measure their boxes from it and a view draws from it, so
// what is drawn always lies within what is measured.
class TQ_EXPORT OdDbTextLayout
{
public:
    // One line of text, in the coordinates of the text's space: from origin
    // along advance (the whole base line) and up (to the top of the
    // capitals, slanted by the oblique angle).
    struct Run
    {
        std::wstring text;
        OdGePoint3d origin;
        OdGeVector3d advance;
        OdGeVector3d up;

        // The box the run's letters stand in, reaching below the base line
        // by descent (along up, slanted as the letters are).
        std::vector<OdGePoint3d> box(double descent) const;
    };

    // The lines of a multi-line text and the box around them all.
    struct Paragraphs
    {
        std::vector<OdGePoint3d> box;
        std::vector<Run> runs;
    };

    // Single-line text showing string (its own, or the tag of a definition
    // of an attribute) at its alignment, in the plane of its normal; descent
    // is how far its letters reach below the base line.
    static Run placeText(const OdDbText& text, const OdString& string, double& descent);

    // Multi-line text at its attachment point, each line flush with the
    // side the attachment names.
    static Paragraphs placeMText(const OdDbMText& text);

    // %%d degree, %%p plus-minus, %%c diameter, %%% percent, %%nnn the
    // character of that number; %%u, %%o and %%k (line switches) show
    // nothing.
    static std::wstring decodeSpecials(const std::wstring& text);

    // The lines of multi-line text: paragraphs (\P) and line breaks, each
    // wrapped at wrapWidth when that is above zero, by the estimate of the
    // width of letters of this height. Formatting codes are removed, escaped
    // characters kept, stacked text shown as "a/b".
    static std::vector<std::wstring> mTextLines(const OdString& contents, double height,
                                                double wrapWidth);

    // The estimate of a line's width for letters of this height.
    static double lineWidth(const std::wstring& line, double height);
};
