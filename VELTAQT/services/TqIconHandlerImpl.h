#pragma once

#include <kit/TqExport.h>

#include <kernel/TqIconHandler.h>
#include <kernel/TqString.h>

#include <QIcon>
#include <QMap>
#include <QString>

// The program's icon cache: one QIcon per resolved icon file for the life of
// the program. A name resolves to a file as written, else in the profile's
// custom icon folder, else in the first support folder that has it; a size
// that fits a size variant of the file ("name-20.ext" for multiples of 20,
// "name-48.ext" for multiples of 24) takes the variant when it exists.
//
// Entries are never removed, so a returned reference stays valid until the
// cache goes; every name that resolves to nothing shares the null icon kept
// under the empty name. The resolution runs on every request, so a file
// that appears later is found: only the icon is cached. GUI thread only.
class TQ_EXPORT CTqIconHandlerImpl : public CTqIconHandler
{
public:
    QIcon& GetIcon(const CTqString& name, int size, const CTqString& resourceFile) override;

    // The resolved file for the name at the size; empty when the name
    // resolves to nothing.
    QString GetIconNameBySize(const CTqString& name, int size) const;

    // The existing file the name stands for (double quotes removed), or
    // empty.
    static QString GetBaseIconName(const CTqString& name);
    // "-20." when d20 is the smallest of the three, "-48." when d24 is,
    // else empty (a tie gives none).
    static QString GenerateSuffixBySize(double d20, double d24, double d32);
    // A new icon for the name as given, outside the cache, after
    // registering the resource file.
    static QIcon LoadIcon(const CTqString& name, const CTqString& resourceFile);
    // Registers the compiled Qt resource file with the user-interface
    // manager; nothing for an empty name.
    static void LoadIconResource(const CTqString& resourceFile);

    int CachedCount() const { return m_cache.size(); }

private:
    QMap<QString, QIcon> m_cache;     // resolved file name -> icon
};

// The program's one cache; main registers it with SetTqIconHandler.
extern TQ_EXPORT CTqIconHandlerImpl tqIconHandler;
