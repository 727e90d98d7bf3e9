#pragma once

#include <kit/OdString.h>

#include <string>
#include <vector>

// The characters a text shows, from the string a drawing stores: the
// control codes of single-line text (%%d ...) become their symbols, and
// multi-line text loses its formatting codes and breaks into lines.
class CTqOutlineText
{
public:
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
