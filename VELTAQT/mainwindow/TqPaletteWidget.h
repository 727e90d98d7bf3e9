#pragma once

#include "DockWidgetResizeHandler.h"

#include <kernel/DockWidgetData.h>
#include <kit/TqExport.h>

#include <QDockWidget>
#include <QIcon>
#include <QPointer>
#include <QSize>
#include <QTimer>

class CTqPaletteTitleBarWidget;
class CTqQtWidgetGeometrySaveState;
class QFrame;
class QMainWindow;

// The frame of a dockable palette while drawings are sub-windows of the
// document area: a dock widget of the main window that holds one panel and
// captures and applies its own state as a DockWidgetData record, so the
// main window's stored layout can put it back where the user left it.
// Docked at the left or right it wears a vertical strip as title bar and
// can auto-hide: the dock shrinks to the strip and the content, moved
// beside it over the main window, opens while the pointer rests on it.
class TQ_EXPORT CTqPaletteWidget : public QDockWidget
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

    // Auto-hide: on a docked palette the content is separated from the
    // dock; on a floating one it collapses in place.
    void setAutohideEnabled(bool bOn);
    bool getAutohideEnabled() const { return m_bAutohideEnabled; }
    // The flag, the pin, the signal and the separation, as one switch.
    void applyAutohideState(bool bOn);
    void setAutohideButtonEnabled(bool bEnabled);
    // Keeps the content open while the title bar's menu is up.
    void setBlockAutohiding(bool bBlock) { m_bBlockAutohiding = bBlock; }
    bool isAutohidingBlocked() const { return m_bBlockAutohiding; }
    // With no drawing open the palettes stay joined and open.
    void setNoDocMode(bool bMode);
    bool isNoDocMode() const { return m_bNoDocMode; }

    void showNowAutohiddenContent();
    void hideNowAutohiddenContent();
    // After the show or hide delay of the display preferences.
    void showOnTimerAutohiddenContent();
    void hideOnTimerAutohiddenContent();
    bool isEnterTimerActive() const { return m_enterTimer.isActive(); }
    bool isLeaveTimerActive() const { return m_leaveTimer.isActive(); }
    bool isHovered() const { return m_bHovered; }

    void separateOrJoinWidgets(bool bSeparate);
    bool isSeparated() const { return m_bSeparated; }
    bool isAutohidden() const { return m_bAutohidden; }

    bool hasVerticalTitleBar() const { return m_pTitleBar != nullptr; }
    bool hasRightVerticalTitleBar() const;
    int getTitleBarWidth() const;
    int getTitleBarHeight() const;
    CTqPaletteTitleBarWidget* verticalTitleBar() const { return m_pTitleBar; }
    QFrame* horizontalTitleBar() const { return m_pHorizontalTitleBar; }
    DockWidgetResizeHandler* resizeHandler() const { return m_pResizeHandler; }
    // The flags QDockWidget does not keep: title bar on the right (0x10) and
    // separated (0x60).
    int extraFeatures() const { return m_iExtraFeatures; }

    // Places the separated content beside the strip.
    void adjustInternalWidgetGeometry();
    void createVerticalTitlebar();
    void createHorizontalTitlebar();

    // Keeps a size change of the separated palette or content within the
    // held limits of the palette and its tab group.
    void adjustNewSize(QObject* pSource, QSize& size, bool bForce);

    // The other palettes tabified with this one that are docked, shown and
    // have the vertical title bar.
    QList<CTqPaletteWidget*> tabSiblings() const;

    // The widths last seen at the left and the right, for the whole run;
    // below 1 is unset.
    static int sm_iWidthOnLeft;
    static int sm_iWidthOnRight;
    static void resetRememberedWidths();
    static constexpr int default_hide_delay = 800;
    static constexpr int default_show_delay = 300;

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
    // Back to a bare dock: joined, no title bar, every flag and timer
    // cleared, the held size limits given back.
    void reset();

    // Set while a palette is being restored: the palettes' reactions to
    // their own dock changes stay quiet meanwhile.
    static bool sm_bInsideRestoreState;
    // Some palette has painted since the last restoreState.
    static bool sm_bPaintedAfterRestore;

signals:
    void tabified(bool bTabified);
    void autohideStateChanged(bool bIsAutohideEnabled);

public slots:
    void onWindowTitleChanged(const QString& title);
    void toggleFloating();

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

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
    void onTopLevelChanged(bool bTopLevel);
    void onUndockWidgetFromAboveBelow();
    void onEnterTimeout();
    void onLeaveTimeout();

private:
    bool HoverFilter(QObject* pObject, QEvent* pEvent);
    void PaintSeparatedContent();
    bool IsSideDocked() const;
    QColor FrameColour() const;
    void SetExtraFeature(int flag, bool bOn);
    void RepaintOppositeSide();
    // tabified(false) from this palette, and from the one palette left
    // behind when exactly one is.
    void AnnounceLeaving(const QList<CTqPaletteWidget*>& left);
    void TakeSize(CTqPaletteWidget* pFrom);
    int ContentOrOwnWidth() const;
    // A side's remembered width, in the palette's current form.
    void ApplyWidth(int width);
    void PropagateSize(const QSize& size);
    // A palette just floated keeps its side of the main window on screen.
    void KeepOnScreen();

    CTqPaletteTitleBarWidget* m_pTitleBar = nullptr;
    QFrame* m_pHorizontalTitleBar = nullptr;
    QPointer<DockWidgetResizeHandler> m_pResizeHandler;   // a child of the content
    bool m_bAutohideEnabled = false;
    bool m_bBlockAutohiding = false;
    bool m_bAutohidden = false;
    bool m_bHovered = false;
    bool m_bAdjusting = false;
    bool m_bHeldOpen = false;
    bool m_bNoDocMode = false;
    bool m_bSeparated = false;
    bool m_bSeparating = false;
    bool m_bRelocating = false;
    CTqPaletteWidget* m_pSizePropagator = nullptr;
    bool m_bEnablePinAfterPaint = false;
    bool m_bMovedWithMouse = false;
    bool m_bMousePressed = false;
    bool m_bFloatDragPending = false;   // floated while the button was down
    bool m_bPaintingContent = false;   // the content's own paint is under way
    int m_iExtraFeatures = 0;
    QTimer m_enterTimer;
    QTimer m_leaveTimer;
    int m_iContentWidth = 0;
    CTqQtWidgetGeometrySaveState* m_pOwnGeometry = nullptr;
    CTqQtWidgetGeometrySaveState* m_pContentGeometry = nullptr;
    bool m_bHasDockIcon = false;
    QWidget* m_pPlaceholder = nullptr;
    QPointer<QWidget> m_pInternalWidget;   // not owned; gone with its owner
    Qt::DockWidgetArea m_eDockArea = Qt::NoDockWidgetArea;   // none while floating
    DockWidgetData m_restoredData;
    QIcon m_dockIcon;
    QSize m_recordedMinimumSize{0, 0};
    QSize m_recordedMaximumSize{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};
