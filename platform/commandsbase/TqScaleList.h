#pragma once

#include <kit/TqExport.h>

#include <QString>

#include <vector>

class OdDbDatabase;

// The list of drawing scales offered to the user. A default list holds the
// usual metric and imperial scales; each scale says how many paper units
// stand for how many drawing units (1:50 is 1 paper unit for 50 drawing
// units).
//
// File format, UTF-8 XML:
//   <ScaleList version="1">
//     <Scale name="1:50" paperUnits="1" drawingUnits="50"/>
//     ...
//   </ScaleList>
// Units are written at full precision, so a list reads back unchanged.
//
// A drawing keeps its own list of annotation scales in its named-objects
// dictionary, in the dictionary "ACAD_SCALELIST": one entry per scale,
// under the scale's name, whose value is "<paper units>:<drawing units>".
class TQ_EXPORT CTqScaleList
{
public:
    struct CTqScale
    {
        QString name;
        double paperUnits = 1.0;
        double drawingUnits = 1.0;

        bool operator==(const CTqScale& other) const
        {
            return name == other.name && paperUnits == other.paperUnits
                && drawingUnits == other.drawingUnits;
        }
    };

    // The default list.
    CTqScaleList();
    // Which scales a list of a drawing takes; combined with |.
    enum Sources : unsigned
    {
        kDrawingScales = 1,   // the drawing's own
        kAllScales = 2,       // those of attached references too
    };

    // The annotation scales of pDb, in the dictionary's order; empty when
    // the drawing has none. sources chooses among the scales of attached
    // references and of the drawing itself; this list knows only the
    // drawing's own, which the program's calls ask for (both sources), so
    // it changes nothing here. An entry that is no scale is skipped and
    // named in LastError.
    CTqScaleList(OdDbDatabase* pDb, unsigned sources);

    // The drawing the list was read from; null for a list of files.
    OdDbDatabase* GetDatabase() const { return m_pDb; }

    const std::vector<CTqScale>& Scales() const { return m_scales; }
    void SetScales(const std::vector<CTqScale>& scales) { m_scales = scales; }

    // Writes the list to path, making its folder when missing. False, with
    // the reason in LastError, when the file cannot be written.
    bool SaveScaleList(const QString& path);
    // Replaces the list by the file's. False, with the reason in LastError
    // and the list unchanged, when the file is missing or not a scale list.
    bool LoadScaleList(const QString& path);
    // Writes the list back into the drawing it was read from, replacing
    // the drawing's list. False, with the reason in LastError, for a list
    // read from no drawing.
    bool SaveScaleList();
    QString LastError() const { return m_lastError; }

    // The default scales: metric first, then imperial.
    static std::vector<CTqScale> DefaultScales();

private:
    std::vector<CTqScale> m_scales;
    QString m_lastError;
    OdDbDatabase* m_pDb = nullptr;
};
