#pragma once

#include <kit/TqExport.h>

#include <kernel/TqDialog.h>

#include <map>

class CTqHostAppServices;
class OdDbDatabase;
class QCheckBox;
class QTabWidget;

// The drafting settings: one page per drawing aid (snap, grid, polar
// tracking, object snap, object-snap tracking, dynamic input), each with the
// switches of its variables. It shows what the drawing and the program hold
// when it opens and writes them back on OK only.
class TQ_EXPORT CTqDlgDraftingSettings : public CTqDialog
{
    Q_OBJECT
public:
    enum Page { kSnap, kGrid, kPolar, kObjectSnap, kTracking, kDynamicInput, kPageCount };

    CTqDlgDraftingSettings(CTqHostAppServices* pHost, OdDbDatabase* pDb, int page,
                           QWidget* pParent = nullptr);

    QTabWidget* GetPages() const { return m_pPages; }
    // The switch of one object-snap mode (its OSMODE bit), or of the whole
    // object snap (the off bit); null for any other value.
    QCheckBox* GetObjectSnapBox(int bit) const;
    QCheckBox* GetBox(Page page) const;

    void accept() override;

private:
    CTqHostAppServices* m_pHost;
    OdDbDatabase* m_pDb;
    QTabWidget* m_pPages = nullptr;
    std::map<int, QCheckBox*> m_snapModes;
    std::map<int, QCheckBox*> m_pageBoxes;
};
