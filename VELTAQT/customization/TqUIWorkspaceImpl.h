#pragma once

#include <kit/TqExport.h>

#include <kernel/TqUIDockableWindow.h>
#include <kernel/TqUIWorkspace.h>

#include <memory>
#include <vector>

class CTqUIToolbarItemCollectionImpl;
class CTqUIToolbarItemImpl;

// A workspace of the customisation: the toolbars it shows (its own
// entries, each with its placement) and its dockable windows.
// TODO(customization): read from the group's file, with its menus and
// palettes' other values.
class TQ_EXPORT CTqUIWorkspaceImpl : public CTqUIWorkspace
{
public:
    // A dockable window as the workspace lists it.
    class CTqDockableWindow : public CTqUIDockableWindow
    {
    public:
        CTqDockableWindow(const CTqString& objectName, bool bShow)
            : m_objectName(objectName), m_bShow(bShow)
        {
        }
        CTqString GetObjectName() const override { return m_objectName; }
        bool GetShow() const override { return m_bShow; }

    private:
        CTqString m_objectName;
        bool m_bShow;
    };

    explicit CTqUIWorkspaceImpl(const CTqString& name);
    ~CTqUIWorkspaceImpl() override;

    CTqString GetName() const override { return m_name; }
    CTqUIToolbarItemCollection* GetToolbars() const override;
    int GetDockableWindowCount() const override;
    CTqUIDockableWindow* GetDockableWindow(int index) const override;

    // Takes the toolbar entry in; its object name is the group's toolbar's.
    CTqUIToolbarItemImpl* AddToolbar(std::unique_ptr<CTqUIToolbarItemImpl> pToolbar);
    void AddDockableWindow(const CTqString& objectName, bool bShow);

private:
    CTqString m_name;
    std::unique_ptr<CTqUIToolbarItemCollectionImpl> m_pToolbars;
    std::vector<std::unique_ptr<CTqDockableWindow>> m_docks;
};
