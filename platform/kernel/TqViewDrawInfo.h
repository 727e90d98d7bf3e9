#pragma once

#include <kit/TqExport.h>

#include <kit/OdCmPalette.h>
#include <kit/OdGeExtents3d.h>
#include <kit/OdGeMatrix3d.h>
#include <kit/OdGePoint3d.h>

#include <array>

class OdDbDatabase;
class OdDbObjectId;

// How a picture of drawables is set up: the drawing they belong to, the
// plan view onto it (a centre and the width and height shown), the palette
// of the colour indices with its background, and the size of the output in
// pixels. A copyable value; the view always has a positive width and
// height, so it can be fitted to any output.
class TQ_EXPORT CTqViewDrawInfo
{
public:
    // A view of 1 x 1 around the origin, on black, with no output size.
    CTqViewDrawInfo();

    // The drawing whose layers the picture's colours follow (not owned;
    // may be null).
    void InitializeDatabase(OdDbDatabase* pDatabase);
    OdDbDatabase* GetDatabase() const { return m_pDatabase; }

    // The view shows the box (its x and y) whole, centred. An invalid box
    // leaves the view as it was; a box without width and height is shown
    // as 1 x 1 around its centre.
    void InitializeViewByExtents(const OdGeExtents3d& extents);
    // The view a viewport of the drawing shows, and the output size: a
    // viewport record (model space: its centre, its height and the width
    // its aspect gives) or a sheet's viewport (its view centre, its view
    // height and the width its own proportions give). bFitToOutput widens
    // or heightens the view to the output's proportions; false keeps the
    // viewport's, for a caller that fits it itself. False, nothing
    // changed, for an id that opens as no viewport.
    bool InitializeFromDbViewport(const OdDbObjectId& viewportId, int width, int height, bool bFitToOutput);
    const OdGePoint3d& GetViewCenter() const { return m_viewCenter; }
    double GetViewWidth() const { return m_dViewWidth; }
    double GetViewHeight() const { return m_dViewHeight; }
    // From drawing coordinates to the view's: the view's centre is its
    // origin.
    OdGeMatrix3d GetWorldToView() const;

    // The colour of each index; entry 0 is the background, which becomes
    // the picture's background colour.
    void InitializePalette(const std::array<ODCOLORREF, 256>& palette);
    const std::array<ODCOLORREF, 256>& GetPalette() const { return m_palette; }
    ODCOLORREF GetBackgroundColor() const { return m_palette[0]; }

    // The part of view space that is drawn (x and y about the view's
    // centre; z the depth kept); empty by default: no bound.
    void SetViewBox(const OdGeExtents3d& box) { m_viewBox = box; }
    const OdGeExtents3d& GetViewBox() const { return m_viewBox; }

    void SetOutputSize(int width, int height);
    int GetOutputWidth() const { return m_nOutputWidth; }
    int GetOutputHeight() const { return m_nOutputHeight; }

private:
    OdDbDatabase* m_pDatabase = nullptr;
    OdGePoint3d m_viewCenter;
    double m_dViewWidth = 1.0;
    double m_dViewHeight = 1.0;
    std::array<ODCOLORREF, 256> m_palette;
    int m_nOutputWidth = 0;
    int m_nOutputHeight = 0;
    OdGeExtents3d m_viewBox;
};
