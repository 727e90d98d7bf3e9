#pragma once

#include <kit/TqExport.h>

#include "TqUIControl.h"

#include <kit/OdDbObjectId.h>

#include <QWidget>

#include <functional>
#include <vector>

class CTqAdditionalSelection;
class CTqCustomPropertiesWidget;
class CTqDocument;
class QTreeWidget;
class QVBoxLayout;

// The properties palette: the common properties of the active drawing's
// selection as a list (how many objects, and the layer, colour and linetype
// they share, or "*VARIES*"), and under it the widgets that commands add of
// their own. The list is read again by UpdateProperties; the palette never
// edits the drawing.
class TQ_EXPORT CTqPropertiesWindow : public QWidget, public CTqUIControl
{
    Q_OBJECT
public:
    explicit CTqPropertiesWindow(QWidget* pParent = nullptr);
    ~CTqPropertiesWindow() override;

    QObject* GetQObject() override { return this; }

    // The selection of a document, as the shell keeps it; the palette asks
    // it for the active document at each update. Without one the palette
    // lists nothing selected.
    using SelectionReader = std::function<std::vector<OdDbObjectId>(CTqDocument* pDocument)>;
    void SetSelectionReader(SelectionReader reader);

    // Reads the selection again, now (ForcedUpdate) or when shown.
    void ForcedUpdate();
    void UpdateProperties();
    int GetUpdateCount() const { return m_nUpdates; }
    // PICKADD decides how picks join the selection; the list follows the
    // selection, so it is read again.
    void On_PICKADD_Changed();

    // Selections beside the drawing's own, shown with it; not owned.
    void AddSelection(CTqAdditionalSelection* pSelection);
    void RemoveSelection(CTqAdditionalSelection* pSelection);
    const std::vector<CTqAdditionalSelection*>& GetAdditionalSelections() const
    {
        return m_additional;
    }

    // A command's own widget, shown under the properties; not owned: it
    // leaves the palette when removed or when the palette goes.
    void addCustomWidget(CTqCustomPropertiesWidget* pWidget);
    void removeCustomWidget(CTqCustomPropertiesWidget* pWidget);
    const std::vector<CTqCustomPropertiesWidget*>& GetCustomWidgets() const
    {
        return m_customWidgets;
    }

    // The list of properties, one row per property: name, value.
    QTreeWidget* GetPropertyList() const { return m_pList; }

    // The value shown for a property whose objects do not agree.
    static QString VariesText();

protected:
    void UpdateInternal() override;

private:
    QTreeWidget* m_pList = nullptr;        // child
    QVBoxLayout* m_pLayout = nullptr;      // the list, then the custom widgets
    SelectionReader m_readSelection;
    std::vector<CTqAdditionalSelection*> m_additional;
    std::vector<CTqCustomPropertiesWidget*> m_customWidgets;
    int m_nUpdates = 0;
};
