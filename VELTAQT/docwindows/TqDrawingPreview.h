#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

#include <kit/OdDbObjectId.h>
#include <kit/OdString.h>

#include <QImage>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>

#include <map>
#include <vector>

class CTqDatabase;
class CTqDocument;
class CTqLayoutListWidget;
class CTqLayoutPreviewInterface;
class QListWidgetItem;
class QTimer;

// p moved by distance towards angle (degrees, counter-clockwise on screen,
// y growing downward). Pi is taken as 22/7: the placeholder pictures and the
// arrows are drawn from such steps and keep their look.
TQ_EXPORT QPointF GetPolarPoint(QPointF p, double angle, double distance);

// The one window that shows a drawing's layouts as thumbnails next to a
// drawing tab or the drawing list: the model layout first, then the sheets
// in tab order, the active one framed. A click activates a layout; arrows
// and the wheel scroll tiles that do not fit the screen. For the tab bar it
// may show a plain list of layout names instead (FILETABPREVIEW 0). It only
// shows thumbnails stored in the layouts, or placeholders: it never renders.
class TQ_EXPORT CTqDrawingPreview : public QWidget
{
    Q_OBJECT
public:
    enum DrawingPreviewAnchor
    {
        kBelow = 0,      // below the anchor, centred on it
        kRight = 1,      // to its right, centred on it
        kBelowOffset = 2, // centred, one window height below it
        kLeft = 3,       // to its left, centred on it
    };

    // The one popup of the program, null while there is none.
    static CTqDrawingPreview* m_Instance;

    CTqDrawingPreview(QWidget* pParent, CTqLayoutPreviewInterface* pLayoutInterface, int margin,
                      int tileWidth, int tileHeight);
    ~CTqDrawingPreview() override;

    void Show(QPoint globalEventPos, QPoint pos, DrawingPreviewAnchor anchor, bool bShowListPreview,
              int listWidth);
    void Show(QPoint pos, int offset);
    void SetHideMode(bool bHide, bool bForce);
    // SetHideMode(true, bForce), and the list of layout names goes too.
    void HideWithList(bool bForce);
    void CalculateGeometry(int screen);
    int UpdateGeometryData();
    int UpdateCurrentDesktopScreenIndex(int x);

    std::map<int, OdDbObjectId> GetLayoutTabs() const;
    QMap<OdDbObjectId, QImage> FetchLayoutPreviews(CTqDatabase* pDatabase);

    bool IsLayOutInitialized(const OdDbObjectId& layoutId) const;
    bool IsLayOutInitialized(int index) const;
    bool IsModelSpaceLayout(const OdDbObjectId& layoutId) const;
    bool IsActiveLayout(const OdDbObjectId& layoutId) const;
    CTqString GetLayoutName(const OdDbObjectId& layoutId) const;
    int GetActiveLayoutIndex() const;

    void ShowDrawingPreviewListView(QPoint pos);
    bool IsCursorInside() const;

    // The height the layout list may take below y on that screen: half of
    // what is left down to the screen's bottom, so a list opened on a
    // screen below another measures from that screen, not the desktop's top.
    static int LayoutListRoom(const QRect& screen, int y);
    // A layout name as a tile or a list row shows it: whole up to 20
    // characters, else its first 9, "..." and its last 8.
    static QString ShortLayoutName(const QString& name);
    // Whether the drawing the popup holds is still open. The bar and the
    // strip leave a plain pointer in m_pDocument that may outlive the
    // drawing; nothing of a closed drawing may be shown, painted or
    // activated, so every use of its layouts goes through this.
    bool IsDocumentOpen() const { return IsOpen(m_pDocument); }
    // Whether the drawing is still open, by its address alone: a closed
    // drawing's pointer is never followed.
    static bool IsOpen(const CTqDocument* pDocument);

    void PaintImage(QPainter& painter, QImage image, int x, int y);
    void DrawLeftArrow(QPainter* pPainter, QPointF pos, double size);
    void DrawRightArrow(QPainter* pPainter, QPointF pos, double size);
    QImage CreateUnInitializedModelLayoutImage(const OdDbObjectId& layoutId, int width, int height);
    QImage CreateUnInitializedPaperLayoutImage(const OdDbObjectId& layoutId, int width, int height);

    // What the tab bar and the strip read and write directly.
    std::map<int, OdDbObjectId> m_layouts;
    int m_nTileWidth = 160;
    int m_nTileHeight = 180;
    int m_nMargin = 10;
    CTqLayoutListWidget* m_pListWidget = nullptr;
    bool m_bShowListPreview = false;
    int m_nScreen = -1;
    QTimer* m_pTimer = nullptr;
    bool m_bHidePending = false;
    bool m_bLeftArrowHot = false;
    bool m_bRightArrowHot = false;
    int m_nWidth = 0;
    int m_nHeight = 0;
    QPoint m_ptPos;
    int m_nListWidth = 0;
    QPoint m_ptListAnchor;
    QPoint m_ptAnchor;
    int m_nHoveredTile = -1;
    int m_nLastHoveredTile = -2;
    int m_nFirstLayout = 0;
    int m_nLayoutCount = -1;
    int m_nSlotCount = 0;
    std::vector<int> m_pSlots;
    DrawingPreviewAnchor m_nAnchorMode = kBelow;
    CTqDocument* m_pDocument = nullptr;
    CTqLayoutPreviewInterface* m_pInterface = nullptr;
    QMap<OdDbObjectId, QImage> m_previews;
    QMap<int, bool> m_initialized;
    QTimer* m_pSlideTimer = nullptr;

public slots:
    void Show();
    void OnHoverOverLeftArrow();
    void OnHoverOverRightArrow();
    void SlideTiles(bool bReset = false);
    void ActivateLayout(int index);
    void DocumentPreViewMenuTriggered(QAction* pAction);
    void OnDocumentPreViewHovered(QListWidgetItem* pItem);
    void OnDocumentPreViewClicked(QListWidgetItem* pItem);

protected:
    // The layout at a map index of m_layouts; the null id for an absent
    // index and while the drawing is not open.
    OdDbObjectId LayoutAt(int index) const;
    // Back to the first layout: the scroll position and the tiles agree.
    void ResetScroll();
    // Steps 3 to 5 of scheduling: the position from the anchor point by the
    // anchor mode, kept on the screen and the desktop, then the show timer.
    void Schedule(QPoint pos, int offset);
    QImage PassThroughRasterImage(const QImage& picture) const;
    QRect LeftArrowBox() const;
    QRect RightArrowBox() const;
    QRect TileBox(int tile) const;
    int VisibleTileCount() const;

    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
};
