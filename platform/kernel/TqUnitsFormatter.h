#pragma once

#include "TqString.h"

#include <kit/OdGePoint3d.h>

class CTqDatabase;

// Turns the user's text into values and back, in the units of the drawing
// it is bound to. Each drawing owns one bound to itself.
// TODO(typed input): every unit form of LUNITS and AUNITS, read and
// written; only decimals are known yet.
class CTqUnitsFormatter
{
public:
    static constexpr int kParsed = 5100;
    static constexpr int kError = -5001;

    CTqUnitsFormatter() = default;

    // The drawing whose units the formatter follows; null for none. Not
    // owned: the drawing owns its formatter and outlives it.
    void SetTqDatabase(CTqDatabase* pDb) { m_pDb = pDb; }
    CTqDatabase* GetTqDatabase() const { return m_pDb; }

    // "x,y" or "x,y,z", blanks allowed around each number. The point is
    // zeroed first, so a missing z is 0 and text that does not parse leaves
    // (0, 0, 0). Returns kParsed or kError.
    int StringToPoint(const CTqString& text, OdGePoint3d& point) const;

    // The input requests' conversions. Each returns kParsed with the value,
    // or kError and leaves the value as it was (a point is zeroed first).
    // A typed point: "x,y[,z]" in the drawing's distance forms, "@x,y[,z]"
    // relative to pBase (LASTPOINT without one), "@dist<angle" polar with
    // the angle in the drawing's angular units. flags: kNoRelative refuses
    // "@" forms.
    static constexpr int kNoRelative = 1;
    int StringToPoint(OdGePoint3d& point, const CTqString& text, int flags,
                      const OdGePoint3d* pBase) const;
    // A number. With bUnits a length in any of the drawing's distance forms
    // is read too ("1'6\"", "3/4"); bSigned allows a leading sign.
    int StringToReal(double& value, const CTqString& text, int bUnits, int bSigned) const;
    // A whole number that fits 32 bits.
    int StringToInt(int& value, const CTqString& text) const;
    // A distance. bDrawingUnits: read in the form LUNITS names (a bare
    // number is in the drawing's units); otherwise any distance form.
    int StringToDistance(double& value, const CTqString& text, bool bDrawingUnits) const;
    // An angle in radians, typed in the angular units aunits (AUNITS 0 to
    // 4), or in any of them for -1. The value is the angle as typed: the
    // drawing's ANGBASE and ANGDIR are the caller's to apply.
    int StringToAngle(double& radians, const CTqString& text, int aunits) const;
    // A direction in radians from the world X axis, counter-clockwise: the
    // typed angle measured from ANGBASE in ANGDIR's sense (surveyor's
    // bearings name their direction themselves).
    int StringToOrientation(double& radians, const CTqString& text, int aunits) const;

    // Between the world and the drawing's current coordinate system (UCS).
    int UcsToWorld(const OdGePoint3d& ucs, OdGePoint3d& world) const;
    int WorldToUcs(const OdGePoint3d& world, OdGePoint3d& ucs) const;

    // Unit codes of FormatReal; only decimal is written yet.
    static constexpr int kDecimal = 2;

    // value in the units with that many decimals (0 to 8). kParsed with the
    // text, or kError, with text emptied, for other units, a precision out
    // of range or a value that is not finite.
    int FormatReal(double value, int units, int precision, CTqString& text) const;
    // A length with the drawing's LUPREC decimals (4 without a drawing).
    int FormatDistance(double value, CTqString& text) const;
    // Each coordinate as FormatDistance writes it, joined with ",".
    int FormatPoint(const OdGePoint3d& point, bool b3d, CTqString& text) const;
    // An angle given in radians, in degrees with the drawing's AUPREC
    // decimals (0 without a drawing). flag is for the unit forms that mark
    // directions; degrees do not need it.
    int FormatAngle(double radians, int flag, CTqString& text) const;
    // The drawing's LUPREC, or 4 without a drawing; AUPREC, or 0.
    int LinearPrecision() const;
    int AngularPrecision() const;

private:
    CTqDatabase* m_pDb = nullptr;
};
