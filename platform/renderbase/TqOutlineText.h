#pragma once

#include <kit/OdGePoint3d.h>
#include <kit/OdGeVector3d.h>
#include <kit/OdString.h>

#include <string>
#include <vector>

class OdDbMText;
class OdDbText;

// The characters a text shows, from the string a drawing stores: the
// control codes of single-line text (%%d ...) become their symbols, and
// multi-line text loses its formatting codes and breaks into lines; and
// where they stand, in the coordinates of the text's space, by the kit's
// estimate of the size of letters.
class CTqOutlineText
{
public:
    // One line of text: from origin along advance (the whole base line)
    // and up (to the top of the capitals, slanted by the oblique angle).
    struct Run
    {
        std::wstring text;
        OdGePoint3d origin;
        OdGeVector3d advance;
        OdGeVector3d up;
    };

    // The lines of a multi-line text and the box around them all.
    struct Paragraphs
    {
        std::vector<OdGePoint3d> box;
        std::vector<Run> runs;
    };

    // Single-line text showing string (its own, or the tag of a definition
    // of an attribute) at its alignment, in the plane of its normal; the
    // descent is how far its letters reach below the base line.
    static Run PlaceText(const OdDbText& text, const OdString& string, double& descent);

    // Multi-line text at its attachment point, each line flush with the
    // side the attachment names.
    static Paragraphs PlaceMText(const OdDbMText& text);

    // %%d degree, %%p plus-minus, %%c diameter, %%% percent, %%nnn the
    // character of that number; %%u and %%o (underline, overline) show
    // nothing.
    static std::wstring DecodeSpecials(const std::wstring& text);

    // The lines of multi-line text: paragraphs (\P) and line breaks, each
    // wrapped at wrapWidth when that is above zero, by the kit's estimate
    // of the width of letters of this height. Formatting codes are removed,
    // escaped characters kept, stacked text shown as "a/b".
    static std::vector<std::wstring> MTextLines(const OdString& contents, double height,
                                                double wrapWidth);

    // The kit's estimate of a line's width for letters of this height.
    static double LineWidth(const std::wstring& line, double height);
};
