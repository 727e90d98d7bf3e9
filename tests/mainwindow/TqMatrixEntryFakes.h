#pragma once

#include "support/TqRecordingToolBars.h"
#include "support/TqScopedTestCustomization.h"

#include <mainwindow/TqMatrixToolbarWidget.h>

#include <kernel/TqUIToolbarItem.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSize>

#include <vector>

// A tool-matrix entry of one fixed height at every width, for the column
// arithmetic; its toolbar is a hand-made one without buttons.
class CTqFixedHeightEntry : public CTqMatrixToolbarWidget
{
public:
    explicit CTqFixedHeightEntry(int height) : CTqMatrixToolbarWidget(false, nullptr), m_height(height)
    {
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int) const override { return m_height; }
    QSize sizeHint() const override { return QSize(40, m_height); }

    int m_height;
};

// Makes fixed-height entries over toolbars of a hand-made customisation,
// with a registered toolbar set that tells which of them show; deletes the
// entries still alive when it goes.
class TqFixedEntries
{
public:
    TqFixedEntries() { m_pGroup = m_ui.AddGroup(L"Test", L"TEST"); }
    ~TqFixedEntries()
    {
        for (const QPointer<CTqFixedHeightEntry>& pEntry : m_entries)
            delete pEntry.data();
    }
    TqFixedEntries(const TqFixedEntries&) = delete;
    TqFixedEntries& operator=(const TqFixedEntries&) = delete;

    // An entry whose toolbar has the next UID ("TB1", "TB2" ...) and the
    // matrix index; shown in the matrix unless bShown is false.
    CTqFixedHeightEntry* Make(int height, int matrixIndex = 0, bool bShown = true)
    {
        const QString uid = QStringLiteral("TB%1").arg(m_entries.size() + 1);
        CTqUIToolbarItem* pItem = m_ui.AddToolbar(m_pGroup, CTqString(uid), CTqString(uid));
        pItem->SetMatrixToolbarIndex(matrixIndex);
        auto* pEntry = new CTqFixedHeightEntry(height);
        pEntry->setToolbarItem(pItem);
        SetShown(pEntry, bShown);
        m_entries.emplace_back(pEntry);
        return pEntry;
    }
    void SetShown(CTqFixedHeightEntry* pEntry, bool bShown)
    {
        CTqUIToolbarItem* pItem = pEntry->toolbarItem();
        pItem->SetInMatrixToolbar(true);
        pItem->SetVisibleInMatrixToolbar(bShown);
        if (bShown)
            m_frame.m_toolBars.m_visible.insert(pItem);
        else
            m_frame.m_toolBars.m_visible.erase(pItem);
        // A parentless entry shown would become a window of its own.
        if (!bShown)
            pEntry->hide();
        else if (pEntry->isHidden() && pEntry->parentWidget())
            pEntry->show();
    }

    TqScopedTestCustomization m_ui;
    CTqUIGroup* m_pGroup = nullptr;
    CTqRecordingToolBarsFrame m_frame;
    std::vector<QPointer<CTqFixedHeightEntry>> m_entries;
};
