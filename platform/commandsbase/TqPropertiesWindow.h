#pragma once

#include "TqUIControl.h"

#include <QWidget>

#include <vector>

class CTqAdditionalSelection;
class CTqCustomPropertiesWidget;

// The properties palette: the common properties of the active drawing's
// selection, plus the widgets that commands add of their own.
// TODO(properties window): the list of properties.
class CTqPropertiesWindow : public QWidget, public CTqUIControl
{
    Q_OBJECT
public:
    explicit CTqPropertiesWindow(QWidget* pParent = nullptr);
    ~CTqPropertiesWindow() override;

    QObject* GetQObject() override { return this; }

    // Reads the selection again, now (ForcedUpdate) or when shown.
    void ForcedUpdate();
    void UpdateProperties();
    int GetUpdateCount() const { return m_nUpdates; }

    // Selections beside the drawing's own, shown with it; not owned.
    void AddSelection(CTqAdditionalSelection* pSelection);
    void RemoveSelection(CTqAdditionalSelection* pSelection);
    const std::vector<CTqAdditionalSelection*>& GetAdditionalSelections() const
    {
        return m_additional;
    }

    // A command's own widget, shown under the properties; not owned.
    void addCustomWidget(CTqCustomPropertiesWidget* pWidget);
    void removeCustomWidget(CTqCustomPropertiesWidget* pWidget);
    const std::vector<CTqCustomPropertiesWidget*>& GetCustomWidgets() const
    {
        return m_customWidgets;
    }

private:
    std::vector<CTqAdditionalSelection*> m_additional;
    std::vector<CTqCustomPropertiesWidget*> m_customWidgets;
    int m_nUpdates = 0;
};
