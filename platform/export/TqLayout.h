#pragma once

#include <kit/TqExport.h>

#include "TqPlotSettings.h"

#include <kernel/TqString.h>

#include <kit/OdDbObjectId.h>
#include <kit/OdDbPlotSettings.h>

#include <functional>

// A layout as the print engine sees it: the layout object and its print
// settings, read once when made. It is valid when the id names a layout
// whose print settings give a paper with an area; a layout that was never
// set up for printing has none. Its settings are named after the layout and
// carry the print configuration active in it (CTqPlotSettingsManager).
class TQ_EXPORT CTqLayout
{
public:
    explicit CTqLayout(const OdDbObjectId& layoutId);
    // The layout named name (letter case ignored) of pDb; null: of the
    // active document's drawing. No such layout: not valid, no settings.
    explicit CTqLayout(const CTqString& name, OdDbDatabase* pDb = nullptr);

    bool isValid() const { return m_bValid; }
    // The layout's print settings; they belong to this object.
    CTqPlotSettings* getPlotSettings() { return &m_settings; }

    // How print settings are read from a layout: fills settings and answers
    // whether the layout is usable. The program reads the layout's stored
    // print settings; a test puts in its own reader. An empty function
    // restores the stored settings.
    using Reader = std::function<bool(const OdDbObjectId& layoutId, OdDbPlotSettings& settings)>;
    static void SetReader(Reader reader);

private:
    void Read(const OdDbObjectId& layoutId);

    CTqPlotSettings m_settings;
    bool m_bValid = false;
};
