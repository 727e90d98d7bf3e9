#pragma once

#include <kernel/TqMainFrame.h>
#include <kernel/TqUIToolbarItem.h>
#include <kernel/TqUIToolbarItemCollection.h>

#include <QStringList>
#include <QWidget>

#include <set>

// A toolbar set that writes down what it is asked, as "show UID",
// "hide UID" and "save UID", and keeps which toolbars are visible.
class CTqRecordingToolBars : public CTqMainFrame::CTqToolBars
{
public:
    bool IsVisible(CTqUIToolbarItem* pItem) override { return m_visible.count(pItem) != 0; }
    void SetVisible(CTqUIToolbarItem* pItem, bool bVisible) override
    {
        m_log << (bVisible ? "show " : "hide ") + pItem->GetUID().toQString();
        if (bVisible)
            m_visible.insert(pItem);
        else
            m_visible.erase(pItem);
    }
    void SetVisible(CTqUIToolbarItemCollection* pItems, bool bVisible) override
    {
        for (int i = 0; i < pItems->GetCount(); ++i)
            SetVisible(pItems->GetItem(i), bVisible);
    }
    void SaveState(CTqUIToolbarItem* pItem) override
    {
        m_log << "save " + pItem->GetUID().toQString();
    }
    void RestoreState(int, int) override {}
    void RecordState(bool, int, bool) override {}
    CTqUIToolbarItem* FindItem(const CTqString&) const override { return nullptr; }
    void SetDisabled(bool) override {}

    // The identifiers of the visible toolbars, sorted.
    QStringList Visible() const
    {
        QStringList uids;
        for (const CTqUIToolbarItem* pItem : m_visible)
            uids << pItem->GetUID().toQString();
        uids.sort();
        return uids;
    }

    QStringList m_log;
    std::set<CTqUIToolbarItem*> m_visible;
};

// A main frame that is nothing but its toolbar set, registered as the
// program's main window for its scope (the one before is put back).
class CTqRecordingToolBarsFrame : public QWidget, public CTqMainFrame
{
public:
    CTqRecordingToolBarsFrame() : m_pBefore(GetTqMainWindow()) { SetTqMainWindow(this); }
    ~CTqRecordingToolBarsFrame() override { SetTqMainWindow(m_pBefore); }
    CTqRecordingToolBarsFrame(const CTqRecordingToolBarsFrame&) = delete;
    CTqRecordingToolBarsFrame& operator=(const CTqRecordingToolBarsFrame&) = delete;

    CTqStatusBar* GetStatusBar() override { return nullptr; }
    QWidget* GetQWidget() override { return this; }
    CTqToolBars* GetToolBars() override { return &m_toolBars; }

    CTqRecordingToolBars m_toolBars;

private:
    QWidget* m_pBefore;
};
