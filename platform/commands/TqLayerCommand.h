#pragma once

#include "TqDrawingCommand.h"

#include <QString>
#include <QStringList>

class OdDbLayerTableRecord;

// -LAYER: the layers at the command line. It asks for an option until the
// user answers with Enter: ? lists the layers whose names match a pattern,
// Make makes a layer (when there is none of the name) and makes it current,
// Set makes a layer current, New makes layers, ON, OFF, Freeze and Thaw
// change the layers a list of names and wild cards matches. The current
// layer (CLAYER) is never frozen, nor made of a frozen layer; a name that
// matches no layer is reported and changes nothing.
class CTqLayerCommand : public CTqDrawingCommand
{
public:
    CTqLayerCommand();

    // Whether name matches a layer-name pattern, letter case ignored: "*"
    // any run of characters, "?" any one, "#" a digit, "@" a letter, "."
    // anything but a letter or digit, "[...]" one of the characters (a
    // range "a-z"; "[~...]" none of them), "`" takes the next one as it
    // is, and a "~" in front matches the names the rest does not.
    static bool MatchesPattern(const QString& pattern, const QString& name);

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;

private:
    // What ON, OFF, Freeze and Thaw do to one layer.
    enum class Change { On, Off, Freeze, Thaw };

    static void ListLayers(OdDbUserIO* pIO, OdDbDatabase* pDb);
    static void MakeLayer(OdDbUserIO* pIO, OdDbDatabase* pDb);
    static void SetLayer(OdDbUserIO* pIO, OdDbDatabase* pDb);
    static void NewLayers(OdDbUserIO* pIO, OdDbDatabase* pDb);
    static void ChangeLayers(OdDbUserIO* pIO, OdDbDatabase* pDb, Change change);

    // Makes the layer current, unless it is frozen (then reported).
    static void MakeCurrent(OdDbUserIO* pIO, OdDbDatabase* pDb, OdDbLayerTableRecord* pLayer);
    // A name the user gave; empty for Enter.
    static QString AskName(OdDbUserIO* pIO, const QString& prompt);
    // The names of a comma-separated list, blanks around them dropped,
    // empty ones left out.
    static QStringList SplitNames(const QString& list);
};
