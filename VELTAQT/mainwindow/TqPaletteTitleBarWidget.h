#pragma once

#include <kit/TqExport.h>

#include <QFrame>
#include <QIcon>
#include <QSize>

class CTqPaletteWidget;
class CTqVerticalLabel;
class QLabel;
class QMenu;
class QPushButton;

// The strip a palette shows along its side while docked at the left or
// right (or floating after that): close button, auto-hide pin with its
// menu, the title written along the strip and the palette's icon.
class TQ_EXPORT CTqPaletteTitleBarWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CTqPaletteTitleBarWidget(CTqPaletteWidget* pPalette);

    // The pin's picture, check state and tool tip. The tool tip names what
    // a click does, so it reads "OFF" while auto-hide is on.
    void updateAutohideButtonState(bool bOn);
    void setAutohideButtonEnabled(bool bEnabled);

    void setDockIcon(const QIcon& icon);
    // The given icon; else the icon label's picture; else an empty icon.
    QIcon getDockIcon() const;

    // Docks the palette into that area of the main window.
    void dropWidget(Qt::DockWidgetArea area);

    // The pin's context menu, built but not run, so its entries can be
    // read; the caller owns it.
    QMenu* createAutohideMenu();

    QPushButton* autohideButton() const { return m_pAutohideButton; }
    QPushButton* closeButton() const { return m_pCloseButton; }
    CTqVerticalLabel* titleLabel() const { return m_pTitleLabel; }
    QLabel* iconLabel() const { return m_pIconLabel; }

    // The strip's fixed width in pixels.
    static constexpr int kWidth = 24;

public slots:
    void onWindowTitleChanged(const QString& title);
    void onAutohideButtonContextMenuRequested(const QPoint& pos);
    void onAboutToHideContextMenu();
    void onToggleAutohideState();
    void onDropLeft();
    void onDropRight();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    void updateStyle();
    // The icon row's picture by the class of the palette's content.
    void initIcon();

    QPushButton* m_pAutohideButton = nullptr;
    int m_iWidth = kWidth;
    QSize m_iconSize{16, 16};
    CTqPaletteWidget* m_pPalette = nullptr;
    CTqVerticalLabel* m_pTitleLabel = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QLabel* m_pIconLabel = nullptr;
    bool m_bHasDockIcon = false;
    QIcon m_dockIcon;
};
