#include "TqOutlineText.h"

#include <kit/OdDbText.h>

#include <cwctype>

namespace {

// Stands for a space no line may break at (\~) until the lines are wrapped.
constexpr wchar_t kHardSpace = L'\u00a0';

bool IsHex(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

// Splits a paragraph at spaces into lines no wider than width, where the
// words allow; a word wider than the width keeps a line of its own.
void Wrap(const std::wstring& paragraph, double height, double width,
          std::vector<std::wstring>& lines)
{
    if (width <= 0.0 || CTqOutlineText::LineWidth(paragraph, height) <= width) {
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
        if (!line.empty() && CTqOutlineText::LineWidth(longer, height) > width) {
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

std::wstring CTqOutlineText::DecodeSpecials(const std::wstring& text)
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

std::vector<std::wstring> CTqOutlineText::MTextLines(const OdString& contents, double height,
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
            if (i + 5 < text.size() && text[i + 1] == L'+' && IsHex(text[i + 2])
                && IsHex(text[i + 3]) && IsHex(text[i + 4]) && IsHex(text[i + 5])) {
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
        Wrap(DecodeSpecials(paragraph), height, wrapWidth, lines);
    for (std::wstring& line : lines) {
        for (wchar_t& c : line) {
            if (c == kHardSpace)
                c = L' ';
        }
    }
    return lines;
}

double CTqOutlineText::LineWidth(const std::wstring& line, double height)
{
    return OdDbText::estimatedWidth(OdString(line.c_str()), height, 1.0);
}
