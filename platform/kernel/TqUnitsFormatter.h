#pragma once

#include <kit/TqExport.h>

#include "TqResult.h"
#include "TqString.h"

#include <kit/OdGePoint3d.h>

class CTqDatabase;

// Turns the user's text into values and back, in the units of the drawing
// it is bound to (LUNITS/LUPREC, AUNITS/AUPREC, ANGBASE/ANGDIR and the UCS
// header values). Each drawing owns one bound to itself; without a drawing
// it reads and writes decimals with the defaults below.
//
// Lengths (1 scientific, 2 decimal, 3 engineering, 4 architectural,
// 5 fractional); a drawing unit is an inch in the foot-and-inch forms:
//   number      "18.5", "1.85E+01", ".5", "5."
//   fraction    "3/4", "18 1/2", "18-1/2"
//   inches      "18.5\"", "6 1/2\""
//   feet-inches "1'", "1'6\"", "1'-6.5\"", "1'-6 1/2\"", "1'6" (the inch mark
//               may be left off after feet), "1.5'"
// A leading sign negates the whole length ("-1'6\"" is -18).
// Angles (0 decimal degrees, 1 degrees/minutes/seconds, 2 grads, 3 radians,
// 4 surveyor's bearings):
//   degrees  "45.5", "45d", "45d30'", "45d30'15.5\"" (minutes and seconds
//            below 60)
//   grads    "50g"; radians "0.7854r"
//   bearing  "N 45d30' E", "S45W", "N", "E", "S", "W" (0 to 90 degrees
//            from north or south towards east or west)
// A bare number is in the angular unit asked for (degrees for bearings and
// for "any unit").
class TQ_EXPORT CTqUnitsFormatter
{
public:
    CTqUnitsFormatter() = default;

    // The drawing whose units the formatter follows; null for none. Not
    // owned: the drawing owns its formatter and outlives it.
    void SetTqDatabase(CTqDatabase* pDb) { m_pDb = pDb; }
    CTqDatabase* GetTqDatabase() const { return m_pDb; }

    // "x,y" or "x,y,z" of plain numbers (settings keep points so, whatever
    // the drawing's units), blanks allowed around each number. The point is
    // zeroed first, so a missing z is 0 and text that does not parse leaves
    // (0, 0, 0). Returns TqResult::kSuccess or TqResult::kError.
    int StringToPoint(const CTqString& text, OdGePoint3d& point) const;

    // The input requests' conversions. Each returns TqResult::kSuccess with
    // the value, or TqResult::kError and leaves the value as it was (a point
    // is zeroed first).
    // A typed point, in the UCS: "x,y[,z]" in any distance form, "@x,y[,z]"
    // relative to pBase (LASTPOINT without one; both world points, taken
    // into the UCS first), "@dist<angle" polar in the UCS's XY plane with
    // the angle read as StringToAngle reads it (AUNITS, then any unit); "@"
    // alone is the base itself; "dist<angle" is polar from the UCS origin.
    // flags: kNoRelative refuses "@" forms.
    static constexpr int kNoRelative = 1;
    int StringToPoint(OdGePoint3d& point, const CTqString& text, int flags,
                      const OdGePoint3d* pBase) const;
    // A number: decimal or scientific. With bUnits a length in any of the
    // distance forms is read too ("1'6\"", "3/4"); bSigned allows a leading
    // sign (without it "-1" and "+1" are refused).
    int StringToReal(double& value, const CTqString& text, int bUnits, int bSigned) const;
    // A whole number that fits 32 bits.
    int StringToInt(int& value, const CTqString& text) const;
    // A distance. bDrawingUnits: read in the forms LUNITS names (a bare
    // number, in drawing units, is read in every mode; scientific and
    // decimal add nothing, engineering adds feet-inches with decimal inches,
    // fractional the fractions, architectural reads every form); otherwise
    // any distance form.
    int StringToDistance(double& value, const CTqString& text, bool bDrawingUnits) const;
    // The direction a typed angle names, in radians from the world X axis,
    // counter-clockwise: the angle measured from ANGBASE in ANGDIR's sense
    // (a bearing names its direction itself). Not wrapped into one turn.
    // aunits (AUNITS 0 to 4) says the unit of a bare number and the marked
    // form of that unit ("d" forms for 0, 1 and 4, "g" for 2, "r" for 3,
    // bearings for 4); -1 reads every marked form and a bare number in
    // degrees. Other codes are refused.
    int StringToAngle(double& radians, const CTqString& text, int aunits) const;
    // The same direction as StringToAngle: an orientation request returns
    // it unchanged, an angle request takes ANGBASE off it again.
    int StringToOrientation(double& radians, const CTqString& text, int aunits) const;

    // Between the world and the drawing's current coordinate system (UCS:
    // UCSORG, UCSXDIR, UCSYDIR; the axes are normalised, Z is X cross Y).
    // TqResult::kError, with the output untouched, when the axes are zero or
    // parallel.
    int UcsToWorld(const OdGePoint3d& ucs, OdGePoint3d& world) const;
    int WorldToUcs(const OdGePoint3d& world, OdGePoint3d& ucs) const;

    // Unit codes of FormatReal, the LUNITS values.
    static constexpr int kScientific = 1;
    static constexpr int kDecimal = 2;
    static constexpr int kEngineering = 3;
    static constexpr int kArchitectural = 4;
    static constexpr int kFractional = 5;

    // Zero suppression of the formatting, the DIMZIN values. The low two
    // bits choose what a feet-and-inches length (engineering and
    // architectural) writes of zero feet and of inches that are exactly
    // zero: 0 neither ("6\"", "2'"), kKeepZeroFeetAndInches both ("0'-6\"",
    // "2'-0\""), kSuppressZeroInches the zero feet only ("0'-6\"", "2'"),
    // kSuppressZeroFeet the zero inches only ("6\"", "2'-0\""). A fraction
    // after the feet always keeps its zero inch ("1'-0 1/2\""). The other
    // bits take zeros off decimals (decimal, the mantissa of scientific,
    // engineering's inches).
    static constexpr int kKeepZeroFeetAndInches = 1;
    static constexpr int kSuppressZeroInches = 2;
    static constexpr int kSuppressZeroFeet = 3;
    static constexpr int kSuppressLeadingZero = 4;     // "0.50" -> ".50"
    static constexpr int kSuppressTrailingZeros = 8;   // "12.50" -> "12.5", "2.00" -> "2"

    // value in the units with the precision (0 to 8): decimals for
    // scientific ("1.8500E+01"), decimal ("18.50") and the inches of
    // engineering ("1'-6.50\""); for architectural ("1'-6 1/2\"") and
    // fractional ("18 1/2") the smallest fraction is 1/2^precision, reduced.
    // Zeros are suppressed as zeroSuppression says, 0 where it is not
    // given: zero feet and exactly zero inches are left off ("6 1/2\"",
    // "1'"), the zero inch of a fraction after feet is kept ("1'-0 1/2\"").
    // A value that rounds to zero has no sign.
    // TqResult::kSuccess with the text, or TqResult::kError, with text
    // emptied, for other units, a precision out of range or a value that is
    // not finite (or too large to count in fractions).
    int FormatReal(double value, int units, int precision, CTqString& text) const;
    int FormatReal(double value, int units, int precision, int zeroSuppression,
                   CTqString& text) const;
    // A length in the drawing's LUNITS (decimal without a drawing) with
    // its LUPREC (4 without a drawing), zero suppression 0.
    int FormatDistance(double value, CTqString& text) const;
    // The same in the units and precision asked for; -1 for either takes
    // the drawing's (as the one above).
    int FormatDistance(double value, int units, int precision, CTqString& text) const;
    // And with the zero suppression asked for; -1 takes the drawing's
    // DIMZIN (what a program's conversion of a number to text follows).
    int FormatDistance(double value, int units, int precision, int zeroSuppression,
                       CTqString& text) const;
    // Each coordinate as FormatDistance writes it, joined with ",".
    int FormatPoint(const OdGePoint3d& point, bool b3d, CTqString& text) const;
    // An angle given in radians, in the drawing's AUNITS (decimal degrees
    // without a drawing) with its AUPREC (0 without a drawing): decimals of
    // degrees ("45.5"), grads ("50.00g") and radians ("0.7854r"); for
    // degrees/minutes/seconds and bearings AUPREC 0 writes degrees, 1-2
    // minutes, 3-4 seconds and 5-8 seconds with AUPREC-4 decimals
    // ("45d30'15\""). In bearings the value is a direction from the world X
    // axis ("N 45d E", "N" straight up); flag kAngleNotDirection writes it
    // as degrees/minutes/seconds instead. No ANGBASE or ANGDIR is applied.
    static constexpr int kAngleNotDirection = 1;
    int FormatAngle(double radians, int flag, CTqString& text) const;
    // The same in the angular units (AUNITS codes) and precision asked for;
    // -1 for either takes the drawing's (as the one above).
    int FormatAngle(double radians, int aunits, int precision, int flag, CTqString& text) const;
    // The drawing's LUPREC, or 4 without a drawing; AUPREC, or 0; DIMZIN,
    // or 0 without a drawing.
    int LinearPrecision() const;
    int AngularPrecision() const;
    int ZeroSuppression() const;

private:
    CTqDatabase* m_pDb = nullptr;
};
