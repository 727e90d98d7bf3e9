#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <kit/OdDbObjectId.h>

#include <QString>
#include <QVariantMap>

#include <map>
#include <utility>
#include <vector>

class OdDbDatabase;

// The print configurations the program keeps for layouts, apart from the
// drawing: one set of print settings per layout name of a drawing. One
// manager serves the program; none exists until the printing side installs
// one (SetManager), so every caller asks GetManager first. A caller that
// changes the store ends with Close, which lets the manager write out what
// changed.
// TODO(printing): the print settings themselves and the file the store is
// kept in; the store is a list of values per layout here.
class TQ_EXPORT CTqPlotSettingsManager
{
public:
    using Settings = QVariantMap;

    virtual ~CTqPlotSettingsManager();

    // The installed manager; null until one is installed. Not owned.
    static CTqPlotSettingsManager* GetManager();
    static void SetManager(CTqPlotSettingsManager* pManager);

    // Whether settings are kept for the layout named layoutName of pDb
    // (letter case kept).
    virtual bool HasSettings(const OdDbDatabase* pDb, const CTqString& layoutName) const;
    // The settings kept for it; empty when none are.
    virtual Settings GetSettings(const OdDbDatabase* pDb, const CTqString& layoutName) const;
    virtual void RemoveSettings(const OdDbDatabase* pDb, const CTqString& layoutName);
    // Keeps settings for the layout under its present name; nothing for an
    // id that does not open as a layout.
    virtual void StoreSettings(const OdDbObjectId& layoutId, const Settings& settings);

    // While the manager itself changes layouts it is busy, and what it is
    // told of them in that time is its own doing.
    virtual bool IsBusy() const { return m_bBusy; }
    void SetBusy(bool bBusy) { m_bBusy = bBusy; }

    // The layout names of pDb that settings are kept for, sorted.
    virtual std::vector<CTqString> GetLayoutNames(const OdDbDatabase* pDb) const;

    // The name of the print configuration active in the layout layoutId;
    // empty when it has none. Kept by the layout's id, so a rename keeps it
    // (the carry-over switch decides whether a rename may).
    virtual CTqString GetActivePrintConfiguration(const OdDbObjectId& layoutId) const;
    // An empty name: none is active.
    virtual void SetActivePrintConfiguration(const OdDbObjectId& layoutId, const CTqString& name);

    // Whether the next rename of a layout carries its active print
    // configuration over to the new name (true) or drops it. The renamer
    // sets it before and puts it back to true after.
    bool IsCarryOverActiveConfiguration() const { return m_bCarryOver; }
    void SetCarryOverActiveConfiguration(bool bCarryOver) { m_bCarryOver = bCarryOver; }

    // A caller is done with the store; counted.
    virtual void Close() { ++m_nCloses; }
    int GetCloseCount() const { return m_nCloses; }

private:
    using Key = std::pair<const OdDbDatabase*, QString>;
    std::map<Key, Settings> m_settings;
    std::map<OdDbObjectId, CTqString> m_activeConfigurations;
    bool m_bCarryOver = true;
    bool m_bBusy = false;
    int m_nCloses = 0;
};
