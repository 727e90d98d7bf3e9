#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

#include <kit/OdDbPlotSettings.h>

// Print settings as the print engine hands them out: the paper of the kit's
// settings, the name they go by, whether they are the model layout's, and
// the print configuration active in the layout they belong to (empty: none).
class TQ_EXPORT CTqPlotSettings : public OdDbPlotSettings
{
public:
    const CTqString& getPlotSettingsName() const { return m_name; }
    void setPlotSettingsName(const CTqString& name) { m_name = name; }
    bool isModel() const { return m_bModel; }
    void setModelType(bool bModel) { m_bModel = bModel; }
    const CTqString& getActiveConfigurationName() const { return m_activeConfiguration; }
    void setActiveConfigurationName(const CTqString& name) { m_activeConfiguration = name; }

private:
    CTqString m_name;
    bool m_bModel = false;
    CTqString m_activeConfiguration;
};
