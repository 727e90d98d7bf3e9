#pragma once

#include "OdString.h"
#include "OdTypes.h"

// What the kit knows of a TrueType font when it asks for its file: a flags
// word (bold, italic and the pitch-and-family byte), the file name and the
// typeface name as a text style records them, and one more value the kit
// keeps with them, which lookups copy along unchanged.
class OdTtfDescriptor
{
public:
    static constexpr OdUInt32 kBold = 1u << 25;
    static constexpr OdUInt32 kItalic = 1u << 24;
    static constexpr OdUInt32 kPitchAndFamilyMask = 0xFFu;

    OdTtfDescriptor() = default;
    OdTtfDescriptor(const OdString& typeface, const OdString& fileName, bool bBold = false,
                    bool bItalic = false, OdUInt8 pitchAndFamily = 0)
        : m_typeface(typeface), m_fileName(fileName)
    {
        setBold(bBold);
        setItalic(bItalic);
        setPitchAndFamily(pitchAndFamily);
    }

    OdUInt32 flags() const { return m_flags; }
    void setFlags(OdUInt32 flags) { m_flags = flags; }
    bool isBold() const { return (m_flags & kBold) != 0; }
    void setBold(bool bBold) { setFlag(kBold, bBold); }
    bool isItalic() const { return (m_flags & kItalic) != 0; }
    void setItalic(bool bItalic) { setFlag(kItalic, bItalic); }
    OdUInt8 pitchAndFamily() const { return static_cast<OdUInt8>(m_flags & kPitchAndFamilyMask); }
    void setPitchAndFamily(OdUInt8 value)
    {
        m_flags = (m_flags & ~kPitchAndFamilyMask) | value;
    }

    const OdString& fileName() const { return m_fileName; }
    void setFileName(const OdString& fileName) { m_fileName = fileName; }
    const OdString& typeface() const { return m_typeface; }
    void setTypeface(const OdString& typeface) { m_typeface = typeface; }
    OdUInt32 extraValue() const { return m_extraValue; }
    void setExtraValue(OdUInt32 value) { m_extraValue = value; }

    bool operator==(const OdTtfDescriptor& other) const
    {
        return m_flags == other.m_flags && m_fileName == other.m_fileName
            && m_typeface == other.m_typeface && m_extraValue == other.m_extraValue;
    }
    bool operator!=(const OdTtfDescriptor& other) const { return !(*this == other); }

private:
    void setFlag(OdUInt32 flag, bool bOn) { m_flags = bOn ? (m_flags | flag) : (m_flags & ~flag); }

    OdUInt32 m_flags = 0;
    OdString m_typeface;
    OdString m_fileName;
    OdUInt32 m_extraValue = 0;
};
