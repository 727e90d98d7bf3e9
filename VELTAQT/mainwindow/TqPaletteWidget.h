#pragma once

#include <kernel/DockWidgetData.h>

#include <QDockWidget>
#include <QIcon>
#include <QSize>

class QMainWindow;

// The frame of a dockable palette while drawings are sub-windows of the
// document area: a dock widget of the main window that holds one panel and
// captures and applies its own state as a DockWidgetData record, so the
// main window's stored layout can put it back where the user left it.
// TODO(palettes): auto-hide and the vertical title bar.
class CTqPaletteWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit CTqPaletteWidget(QWidget* pParent = nullptr, Qt::WindowFlags flags = {});
    ~CTqPaletteWidget() override;

    // The panel of the palette. A palette keeps the first panel it is given
    // and ignores later ones; null lets go of the panel (it is no longer
    // the palette's child, so deleting the palette leaves it alone).
    void SetInternalWidget(QWidget* pWidget);
    QWidget* GetInternalWidget() const { return m_pInternalWidget; }

    void SetDockIcon(const QIcon& icon);
    QIcon GetDockIcon() const;

    // The palette is the shown one of its place: some of it can be seen.
    bool IsOnTop() const;

    // The size limits the palette was given, kept apart from the ones in
    // force, so they can be put back after a temporary fixed size.
    virtual void setMinimumSize(const QSize& size);
    virtual void setMinimumSize(int width, int height);
    virtual void setMaximumSize(const QSize& size);
    virtual void setMaximumSize(int width, int height);
    QSize GetRecordedMinimumSize() const { return m_recordedMinimumSize; }
    QSize GetRecordedMaximumSize() const { return m_recordedMaximumSize; }

    bool getAutohideEnabled() const { return false; }

    // Hiding leaves the area to be handled again at the next show.
    void setVisible(bool bVisible) override;

    // Fills the record (given with its defaults) from the palette; nothing
    // without a panel. Until some palette has painted since the last
    // restoreState, the record is the one restored: geometry read before
    // the layout settles would overwrite the stored state with sizes the
    // user never saw. A palette whose window does not paint (nobody sees
    // it) never waits: its window's layout is settled first.
    void saveState(DockWidgetData& data) const;
    // Docks the palette in the record's area (or floats it at the record's
    // place), sizes it and joins the tab group of its area when it shows.
    // The caller decides the visibility; bWillShow says what it will be.
    void restoreState(const DockWidgetData& data, bool bWillShow);
    // Joins the tab group of the area: the first other shown, docked
    // palette there.
    void tabify(Qt::DockWidgetArea area);

    // Set while a palette is being restored: the palettes' reactions to
    // their own dock changes stay quiet meanwhile.
    static bool sm_bInsideRestoreState;
    // Some palette has painted since the last restoreState.
    static bool sm_bPaintedAfterRestore;

signals:
    void tabified(bool bTabified);
    // TODO(palettes): emitted once auto-hide exists.
    void autohideStateChanged(bool bIsAutohideEnabled);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

    QMainWindow* MainWindow() const;
    // The other palettes of the main window that are docked, shown and in
    // the area, in the main window's child order.
    QList<CTqPaletteWidget*> OtherPalettesIn(Qt::DockWidgetArea area) const;

    // Hidden since its area was last handled: the next show handles it.
    bool m_bPendingRelocation = true;

private slots:
    void onDockLocationChanged(Qt::DockWidgetArea area);
    void onCheckIfReallyInvisible();
    void onToggleViewAction();

private:
    QWidget* m_pInternalWidget = nullptr;   // not owned
    Qt::DockWidgetArea m_eDockArea = Qt::NoDockWidgetArea;   // none while floating
    DockWidgetData m_restoredData;
    QIcon m_dockIcon;
    QSize m_recordedMinimumSize{0, 0};
    QSize m_recordedMaximumSize{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};
