#pragma once

#include <kit/TqExport.h>

#include "TqUtilsBase.h"

#include <kit/OdBinaryData.h>
#include <kit/OdResBuf.h>

#include <QByteArray>
#include <QColor>
#include <QString>

#include <vector>

class CTqUnitsFormatter;
class OdGeMatrix3d;
class OdGePoint3d;
class OdGsView;
class QIcon;

// The program's folders as the kernel knows them. main registers the real
// ones once Qt knows them; tests point them at a fixture.
class TQ_EXPORT CTqUtils : public CTqUtilsBase
{
public:
    // What SetApplicationDirPath stored, else Qt's application folder when an
    // application object exists, else empty.
    static QString applicationDirPath();
    // text between typographic quotes for messages ("\u201C...\u201D"), or
    // between plain double quotes without bTypographic.
    static CTqString quoteString(const CTqString& text, bool bTypographic);
    // The same for the executable's path.
    static QString applicationFilePath();
    // What SetWorkingDirPath stored, else the process's current folder.
    static QString workingDirPath();

    // The texts joined with ";", without one after the last: how a list of
    // folders is kept in one settings value.
    static CTqString ConvertFromArray(const std::vector<CTqString>& texts);

    // A binary chunk of the kit and Qt's byte array carry the same bytes in
    // the same order; settings keep chunks as byte arrays.
    static OdBinaryData ConvertToBinaryData(const QByteArray& bytes);
    static QByteArray ConvertToByteArray(const OdBinaryData& chunk);

    // The text of one result-buffer value, into text: a string unchanged,
    // an integer (bool and 8- to 64-bit kinds) in decimal, a real in the
    // shortest decimal form that reads back to the same double (C locale,
    // "." as the decimal point), a point as "x,y" or "x,y,z". Units
    // formatters know plain decimals only, so with or without one the text
    // is the same. 5100 when a text was made; -5001, with text emptied, for
    // a null buffer, a value of another kind, or a format other than 0, the
    // only one there is.
    static int ConvertToString(CTqString& text, const OdResBuf* pValue,
                               const CTqUnitsFormatter* pFormatter = nullptr, int format = 0);

    // Angles of the input requests, in radians. A direction is measured
    // from the world X axis counter-clockwise; the units formatter reads a
    // typed angle as the direction it names (measured from ANGBASE in
    // ANGDIR's sense).
    // value in the angular units aunits (AUNITS 0 to 4: degrees, degrees,
    // grads, radians, degrees of a bearing) to radians: 5100, or -5001 for
    // other units or a value that is not finite.
    static int ConvertAngle(double* pOut, double value, int aunits);
    // What an angle request returns for a direction: the angle from
    // ANGBASE, counter-clockwise, in [0, 2pi). ANGDIR does not turn it: it
    // only says how a typed angle names its direction (the units
    // formatter's reading), so a clockwise 30 comes back as 330 degrees.
    static double getRemAngleOf(double angle, bool bAngdir, double angbase);
    // What an orientation request returns for a direction: the direction
    // itself, in [0, 2pi).
    static double getOrientationOf(double angle, bool bAngdir, double angbase);
    // The OSMODE bit of an object-snap mode (1 end point ... 14 parallel,
    // 15 the off bit); 0 for other modes.
    static int ConvertToOSMODE(int mode);
    // The kernel's base message of that number (0 invalid input, 1 a
    // point or keyword expected, 2 an integer expected, 3 a command that
    // failed); empty for any other number.
    static CTqString getBaseString(int number);

    // Whether the coordinate system follows the face under the cursor while
    // drawing; on unless someone switched it off.
    static bool isDynamicUcsEnabled();
    static void SetDynamicUcsEnabled(bool bEnabled);

    // Whether path is a readable font file of the kit's font type (0 any
    // font, 1 SHX, 2 TrueType, 3 shape, 4 big font), judged by its
    // extension: 0 when it is, 1 when it is of another kind, 2 when the
    // file cannot be read.
    static int ValidateFontType(int fontType, const QString& path);

    // The numbered colours of the user-interface scheme that windows paint
    // themselves with.
    enum UIMosvaneStyleColorRole
    {
        kPanelBackground = 0,     // text-window background, panel fill and outline
        kGradientEnd = 1,         // title bars, the lower end of the window gradient
        kGradientBegin = 2,       // palette fill, the upper end of the window gradient
        kHighlight = 3,           // hover borders
        kText = 7,                // text on panels, lines in the dark scheme
        kFrame = 8,               // frame lines; the drawing tabs' text in the light scheme
    };
    // The role's colour in the light scheme, or in the dark one when the
    // system services' ribbon theme is above 1; an invalid colour for a
    // role the scheme does not have.
    static QColor GetMosvaneColor(int role);
    // The colour a prompt's default value is written in ("#rrggbb"): the
    // scheme's highlight, so it reads on both schemes.
    static CTqString getKwdDefaultColor();

    // The release a file version number (OdDb::DwgVersion) belongs to, as
    // the save commands name it ("R2018"), followed by the file's own
    // version code when bWithCode ("R2018 (AC1032)"); empty for a number
    // that is no file version the kit knows.
    static QString getDWGVersion(int version, bool bWithCode);

    // The screen's scale: the primary screen's device pixel ratio, 1 without
    // a screen, or what SetDpiFactor set (0 goes back to the screen's).
    static double dpiFactor();
    static void SetDpiFactor(double factor);
    // A length in pixels of a screen at scale 1, on this screen.
    static double dpiScaled(double value) { return value * dpiFactor(); }

    // The edge of a small ribbon button's icon, in pixels.
    static int GetRibbonSmallButtonSize() { return 16; }

    // Numbers of the kernel's built-in icons.
    enum IconID
    {
        // The file commands of the drawing tabs, in their menu's order; the
        // open icon also stands for a drawing's folder.
        kIconNew = 0,
        kIconNewWithFrame = 1,
        kIconOpen = 2,
        kIconSave = 3,
        kIconSaveAll = 4,
        kIconSaveAs = 5,
        kIconClose = 6,
        kIconCloseAll = 7,
        kIconCloseOthers = 8,
        kIconMakeFirstTab = 9,
        kIconMakeLastTab = 10,
        // The help of the widget it sits on.
        kIconHelp = 11,
        // The mark of the active drawing in a list of drawings.
        kIconActiveMark = 57,
        kIconCloudStorage = 59,
        kIconCloudCommenting = 60,
        // The tool matrix's switch between its views, by the way it grows.
        kIconMatrixArrowRight = 82,
        kIconMatrixArrowLeft = 83,
        // The chevron under a small-view column: the next column closed or
        // opened.
        kIconMatrixChevronClosed = 84,
        kIconMatrixChevronOpened = 85,
    };
    // The built-in icon of a number (an IconID or the plain number), from
    // the kernel's own pictures; a null icon for a number it has no picture
    // for. The pictures read on both schemes, so bThemed (follow the
    // current scheme) gives the same picture; bDisabled gives it greyed as
    // for a command that cannot run.
    static QIcon GetIcon(int id, bool bThemed, bool bDisabled);
    // The edge of a toolbar icon in pixels: the installed user interface's
    // when it has one, else the small toolbar size a new profile starts with.
    static int GetToolbarsIconSize();

    // The coordinate system of a view's eye: the origin at the point the
    // view looks at, x to the right of the screen, y up it and z towards
    // the viewer, as a map from it to world coordinates. False, with
    // viewToWorld untouched, without a view.
    static bool GetViewCoords(const OdGsView* pView, OdGeMatrix3d& viewToWorld);
    // Whether a drawing point shows in the view: inside the view's device
    // rectangle scaled by scale about its centre (1.0 the whole visible
    // area, 0.5 its middle half), edges included. False without a view or
    // for a scale not above zero.
    static bool IsPointInsideViewport(const OdGsView* pView, const OdGePoint3d& point,
                                      double scale);
};

// An empty path forgets the stored one.
TQ_EXPORT void SetApplicationDirPath(const QString& path);
TQ_EXPORT void SetApplicationFilePath(const QString& path);
TQ_EXPORT void SetWorkingDirPath(const QString& path);
