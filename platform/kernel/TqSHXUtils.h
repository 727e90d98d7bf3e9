#pragma once

#include <kit/TqExport.h>

#include <QString>

// Big fonts are shape fonts for Asian scripts; each is written for one
// code page. This table tells which: text in such a font is decoded with
// the font's code page rather than the drawing's.
class TQ_EXPORT TqSHXUtils
{
public:
    // Loads the built-in table of big-font files and their code pages;
    // returns how many it holds. Loading again changes nothing.
    static int LoadBigFontsCodepages();
    // The code page of a big-font file (name without folder, any case, with
    // or without ".shx"); 0 when the file is unknown or the table is not
    // loaded.
    static int BigFontCodepage(const QString& fileName);
};
