#include "OdDbTextLayout.h"

#include "OdDbGeomExtents.h"
#include "OdDbMText.h"
#include "OdDbText.h"
#include "OdGeMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace {

// Line spacing of multi-line text: the distance between base lines as a
// multiple of the letter height, before the text's own spacing factor.
constexpr double kMTextLineSpacing = 5.0 / 3.0;

// Stands for a space no line may break at (\~) until the lines are wrapped.
constexpr wchar_t kHardSpace = L'\u00a0';

bool isHex(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

// Splits a paragraph at spaces into lines no wider than width, where the
// words allow; a word wider than the width keeps a line of its own.
void wrap(const std::wstring& paragraph, double height, double width,
          std::vector<std::wstring>& lines)
{
    if (width <= 0.0 || OdDbTextLayout::lineWidth(paragraph, height) <= width) {
        lines.push_back(paragraph);
        return;
    }
    std::wstring line;
    std::size_t start = 0;
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(L' ', start);
        if (end == std::wstring::npos)
            end = paragraph.size();
        const std::wstring word = paragraph.substr(start, end - start);
        const std::wstring longer = line.empty() ? word : line + L' ' + word;
        if (!line.empty() && OdDbTextLayout::lineWidth(longer, height) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        start = end + 1;
    }
    lines.push_back(line);
}

} // namespace

std::wstring OdDbTextLayout::decodeSpecials(const std::wstring& text)
{
    if (text.find(L"%%") == std::wstring::npos)
        return text;
    std::wstring result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, L"%%") != 0 || i + 2 >= text.size()) {
            result.push_back(text[i]);
            continue;
        }
        const wchar_t code = static_cast<wchar_t>(std::towlower(text[i + 2]));
        if (code >= L'0' && code <= L'9') {
            std::size_t end = i + 2;
            int number = 0;
            while (end < text.size() && end < i + 5 && text[end] >= L'0' && text[end] <= L'9')
                number = number * 10 + (text[end++] - L'0');
            result.push_back(static_cast<wchar_t>(number));
            i = end - 1;
            continue;
        }
        switch (code) {
        case L'd': result.push_back(L'\u00b0'); break;
        case L'p': result.push_back(L'\u00b1'); break;
        case L'c': result.push_back(L'\u2300'); break;
        case L'%': result.push_back(L'%'); break;
        case L'u': case L'o': case L'k': break;   // line switches draw no letter
        default:
            // Not a code: the percent signs stand as written.
            result.append(text, i, 3);
            break;
        }
        i += 2;
    }
    return result;
}

std::vector<std::wstring> OdDbTextLayout::mTextLines(const OdString& contents, double height,
                                                     double wrapWidth)
{
    std::vector<std::wstring> paragraphs(1);
    const std::wstring text(contents.c_str());
    bool bStacked = false;   // inside \S...; where ^ and # divide like /
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        std::wstring& line = paragraphs.back();
        if (c == L'{' || c == L'}')
            continue;
        if (c == L'\n') {
            paragraphs.emplace_back();
            continue;
        }
        if (bStacked && c == L';') {
            bStacked = false;
            continue;
        }
        if (bStacked && (c == L'^' || c == L'#')) {
            line.push_back(L'/');
            continue;
        }
        if (c != L'\\' || i + 1 >= text.size()) {
            line.push_back(c);
            continue;
        }
        const wchar_t code = text[++i];
        switch (code) {
        case L'P':
        case L'X':
            paragraphs.emplace_back();
            break;
        case L'~':
            line.push_back(kHardSpace);
            break;
        case L'\\':
        case L'{':
        case L'}':
            line.push_back(code);
            break;
        case L'S':
            bStacked = true;
            break;
        case L'L': case L'l': case L'O': case L'o': case L'K': case L'k': case L'N':
            break;   // switches that draw nothing
        case L'U':
            // \U+XXXX: the character of that code point.
            if (i + 5 < text.size() && text[i + 1] == L'+' && isHex(text[i + 2])
                && isHex(text[i + 3]) && isHex(text[i + 4]) && isHex(text[i + 5])) {
                line.push_back(static_cast<wchar_t>(std::stoi(text.substr(i + 2, 4), nullptr, 16)));
                i += 5;
            }
            break;
        case L'M':
            // \M+nXXXX: a character of an Asian code page; without the
            // page's table it is shown as an unknown character.
            if (i + 6 < text.size() && text[i + 1] == L'+') {
                line.push_back(L'\ufffd');
                i += 6;
            }
            break;
        case L'f': case L'F': case L'H': case L'C': case L'c': case L'W': case L'Q':
        case L'T': case L'A': case L'p': {
            // A code with a value up to its semicolon.
            const std::size_t end = text.find(L';', i);
            i = end == std::wstring::npos ? text.size() : end;
            break;
        }
        default:
            line.push_back(code);   // an escaped character stands for itself
            break;
        }
    }
    std::vector<std::wstring> lines;
    lines.reserve(paragraphs.size());
    for (const std::wstring& paragraph : paragraphs)
        wrap(decodeSpecials(paragraph), height, wrapWidth, lines);
    for (std::wstring& line : lines) {
        for (wchar_t& c : line) {
            if (c == kHardSpace)
                c = L' ';
        }
    }
    return lines;
}

std::vector<OdGePoint3d> OdDbTextLayout::Run::box(double descent) const
{
    const double height = up.length();
    const OdGeVector3d down = height > 0.0 ? up * (-descent / height) : OdGeVector3d();
    return {origin + down, origin + advance + down, origin + advance + up, origin + up};
}

double OdDbTextLayout::lineWidth(const std::wstring& line, double height)
{
    return OdDbText::estimatedWidth(OdString(line.c_str()), height, 1.0);
}

OdDbTextLayout::Run OdDbTextLayout::placeText(const OdDbText& text, const OdString& string,
                                              double& descent)
{
    // A tag shown in place of the value stands where the value would, with
    // its own width.
    double height = text.height();
    double width = string == text.textString() ? text.estimatedWidth()
                                               : OdDbText::estimatedWidth(string, height, text.widthFactor());
    OdGePoint3d position;
    OdGePoint3d alignment;
    text.alignedPoints(width, position, alignment);
    double rotation = text.rotation();
    // Aligned and fit texts run from the position to the alignment point;
    // aligned ones keep their proportions, fit ones their height.
    const OdInt16 mode = text.horizontalMode();
    if (mode == 3 || mode == 5) {
        const double u = alignment.x - position.x;
        const double v = alignment.y - position.y;
        if (u * u + v * v > 0.0) {
            rotation = std::atan2(v, u);
            const double run = std::hypot(u, v);
            if (mode == 3 && width > 0.0)
                height *= run / width;
            width = run;
        }
    }
    descent = OdDbText::estimatedDescent(height);
    // The text's own axes: backward runs it the other way, upside down
    // turns it over; the oblique angle slants the letters' up strokes.
    OdGeVector3d along(std::cos(rotation), std::sin(rotation), 0.0);
    OdGeVector3d up(-std::sin(rotation), std::cos(rotation), 0.0);
    if (text.generationFlags() & 2)
        along = -along;
    if (text.generationFlags() & 4)
        up = -up;
    const OdGeMatrix3d plane = OdGeMatrix3d::planeToWorld(OdDbGeomExtents::unitNormal(text.normal()));
    Run run;
    run.text = decodeSpecials(string.c_str());
    run.origin = position.transformBy(plane);
    run.advance = (along * width).transformBy(plane);
    run.up = ((up + along * std::tan(text.oblique())) * height).transformBy(plane);
    return run;
}

OdDbTextLayout::Paragraphs OdDbTextLayout::placeMText(const OdDbMText& text)
{
    const double height = text.textHeight();
    const std::vector<std::wstring> lines = mTextLines(text.contents(), height, text.width());
    std::vector<double> widths(lines.size());
    double width = text.width();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        widths[i] = lineWidth(lines[i], height);
        if (text.width() <= 0.0)
            width = std::max(width, widths[i]);
    }
    const double spacing = height * kMTextLineSpacing * text.lineSpacingFactor();
    const double total = height + (static_cast<double>(lines.size()) - 1.0) * spacing;
    OdGeVector3d normal = text.normal();
    normal = normal.isZeroLength() ? OdGeVector3d::kZAxis : normal.normal();
    OdGeVector3d xAxis = text.direction();
    xAxis -= normal * xAxis.dotProduct(normal);
    if (xAxis.isZeroLength())
        xAxis = OdGeMatrix3d::arbitraryAxis(normal);
    xAxis.normalize();
    const OdGeVector3d yAxis = normal.crossProduct(xAxis);
    // The attachment point: 1 to 3 top, 4 to 6 middle, 7 to 9 bottom;
    // left, centre, right within each.
    const int attachment = static_cast<int>(text.attachment()) - 1;
    const int column = attachment % 3;
    const double left = -column * width / 2.0;
    const double top = (attachment / 3) * total / 2.0;
    const OdGePoint3d at = text.location();
    const auto place = [&](double x, double y) { return at + xAxis * x + yAxis * y; };
    Paragraphs result;
    result.box = {place(left, top - total), place(left + width, top - total),
                  place(left + width, top), place(left, top)};
    result.runs.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        const double x = left + column * (width - widths[i]) / 2.0;
        const double baseLine = top - height - static_cast<double>(i) * spacing;
        result.runs.push_back({lines[i], place(x, baseLine), xAxis * widths[i], yAxis * height});
    }
    return result;
}
