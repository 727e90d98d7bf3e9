#pragma once

#include <kit/TqExport.h>

#include <kernel/TqUIItemDefinition.h>

#include <QIcon>

// A command definition of a customisation group: its id, the name a
// button shows, the menu macro it sends and its two icons.
// TODO(customization): read from the group's file, with the kinds of
// control the combo boxes show.
class TQ_EXPORT CTqUIItemDefinitionImpl : public CTqUIItemDefinition
{
public:
    CTqUIItemDefinitionImpl(const CTqString& id, const CTqString& name, const CTqString& macro);

    CTqString GetId() const override { return m_id; }
    CTqString GetName() const { return m_name; }
    CTqString GetMacro() const { return m_macro; }

    // An action named after the definition that sends its macro to the
    // active drawing as a menu macro when triggered.
    QAction* CreateToolbarAction() override;
    // A combo box for a control definition; null for any other.
    QWidget* CreateControl(QWidget* pParent, bool bForMatrix) override;
    // The light icon below theme 2, else the dark one.
    QIcon GetIcon(int size) const override;

    void SetControl(bool bControl) { m_bControl = bControl; }
    void SetIcons(const QIcon& light, const QIcon& dark);

private:
    CTqString m_id;
    CTqString m_name;
    CTqString m_macro;
    bool m_bControl = false;
    QIcon m_light;
    QIcon m_dark;
};
