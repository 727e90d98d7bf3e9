#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

#include <kit/OdDbObjectId.h>
#include <kit/OdString.h>

#include <QImage>
#include <QMap>
#include <QPoint>
#include <QPointF>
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
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
};
