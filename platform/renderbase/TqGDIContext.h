#pragma once

#include <kit/TqExport.h>

#include <kernel/TqViewDrawInfo.h>

#include <kit/OdGeMatrix3d.h>
#include <kit/OdGiDrawable.h>

#include <QColor>

class QImage;

class OdDbEntity;
class QPainter;

// Draws drawables with a QPainter the caller owns: bind the painter, begin
// with a view set-up and the transform from view units to pixels, draw,
// end. Entities are drawn as their outlines' strokes (filled strokes and
// areas filled) in the set-up's palette; a block draws its entities. Draw
// outside Begin/End, or without a painter, draws nothing.
class TQ_EXPORT CTqGDIContext
{
public:
    // The painter (not owned) must outlive the drawing it is used for.
    void Bind(QPainter* pPainter) { m_pPainter = pPainter; }
    QPainter* GetPainter() const { return m_pPainter; }

    void BeginDraw(const CTqViewDrawInfo& setup, const OdGeMatrix3d& viewToDevice);
    void Draw(const OdGiDrawable* pDrawable);
    void EndDraw();
    bool IsDrawing() const { return m_bDrawing; }

    // From view units to the pixels of the set-up's output: the view is
    // widened or heightened to the output's aspect, its centre lands in the
    // middle of the output and y grows downwards. The identity for an
    // output without width or height.
    static OdGeMatrix3d ViewToDevice(const CTqViewDrawInfo& setup);
    // Fills picture with the set-up's background and paints the drawables
    // on it in order, fitted to the set-up's output size. A kit error of a
    // drawable passes to the caller with what was painted so far kept.
    static void Paint(QImage& picture, const CTqViewDrawInfo& setup,
                      const OdGiDrawablePtrArray& drawables);

    // The colour index resolved on the entity's layer (by layer) and as the
    // foreground (by block, or a layer that cannot be read).
    static int ResolvedColorIndex(const OdDbEntity* pEntity);

private:
    void DrawEntity(const OdDbEntity* pEntity);
    QColor ColorOf(int colorIndex) const;

    QPainter* m_pPainter = nullptr;
    CTqViewDrawInfo m_setup;
    OdGeMatrix3d m_worldToDevice;
    bool m_bDrawing = false;
};
