#pragma once

#include <memory>

class CTqDocumentModesView;
class CTqMainFrame;
class CTqMainWindowImpl;
class QMainWindow;
class QString;
class QToolButton;

// The program's main window for the scope of a test, made as start-up
// makes it: while it lives it is the main frame and the view of the drawing
// modes the documents report to. A test reaches it through these
// interfaces, never through the window's own class.
class TqScopedMainWindow
{
public:
    TqScopedMainWindow();
    ~TqScopedMainWindow();
    TqScopedMainWindow(const TqScopedMainWindow&) = delete;
    TqScopedMainWindow& operator=(const TqScopedMainWindow&) = delete;

    QMainWindow* Widget() const;
    CTqMainFrame* Frame() const;
    CTqDocumentModesView* ModesView() const;
    // The status bar's button of a drawing mode ("GRID", "MODEL" ...);
    // null when the window has no such button.
    QToolButton* ModeButton(const QString& name) const;
    // Makes the window the application's main frame, as start-up does;
    // taking it back (SetMainFrameImpl(nullptr)) is the test's.
    void MakeApplicationMainFrame();

private:
    std::unique_ptr<CTqMainWindowImpl> m_pWindow;
};
