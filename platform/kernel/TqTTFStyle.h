#pragma once

#include <QString>

// One face of an installed TrueType or OpenType font file, as the font
// catalogue (CTqTTFDatabase) lists it: the face's family name, its bold and
// italic marks and pitch-and-family byte (the low byte of a font
// descriptor's flags), and where it lies: the file's name, its full path
// and the face's index inside the file (0 but in a collection).
class CTqTTFStyle
{
public:
    QString faceName;
    QString fileName;
    QString fullPath;
    int faceIndex = 0;
    bool bBold = false;
    bool bItalic = false;
    unsigned char pitchAndFamily = 0;
};
