#pragma once

// A layout's print settings as far as the paper goes: the paper's size and
// the unprintable margins at its edges, in millimetres as drawings store
// them (paper width along the paper's long side as the device feeds it),
// the rotation of the print (0 none, 1 a quarter turn, 2 half, 3 three
// quarters) and the units the sheet is drawn in (0 inches, 1 millimetres,
// 2 pixels). A new object has no paper (both sizes 0).
class OdDbPlotSettings
{
public:
    enum PlotPaperUnits
    {
        kInches = 0,
        kMillimeters = 1,
        kPixels = 2,
    };
    enum PlotRotation
    {
        k0degrees = 0,
        k90degrees = 1,
        k180degrees = 2,
        k270degrees = 3,
    };

    void getPlotPaperSize(double& width, double& height) const
    {
        width = m_paperWidth;
        height = m_paperHeight;
    }
    void setPlotPaperSize(double width, double height)
    {
        m_paperWidth = width;
        m_paperHeight = height;
    }
    void getPlotPaperMargins(double& left, double& bottom, double& right, double& top) const
    {
        left = m_marginLeft;
        bottom = m_marginBottom;
        right = m_marginRight;
        top = m_marginTop;
    }
    void setPlotPaperMargins(double left, double bottom, double right, double top)
    {
        m_marginLeft = left;
        m_marginBottom = bottom;
        m_marginRight = right;
        m_marginTop = top;
    }
    PlotPaperUnits plotPaperUnits() const { return m_units; }
    void setPlotPaperUnits(PlotPaperUnits units) { m_units = units; }
    PlotRotation plotRotation() const { return m_rotation; }
    void setPlotRotation(PlotRotation rotation) { m_rotation = rotation; }

private:
    double m_paperWidth = 0.0;
    double m_paperHeight = 0.0;
    double m_marginLeft = 0.0;
    double m_marginBottom = 0.0;
    double m_marginRight = 0.0;
    double m_marginTop = 0.0;
    PlotPaperUnits m_units = kInches;
    PlotRotation m_rotation = k0degrees;
};
