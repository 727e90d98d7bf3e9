#pragma once

#include <QStatusBar>

class CTqDocument;
class QToolButton;

// The main window's status bar: its mode buttons "GRID", "SNAP", "ORTHO",
// "LWT" and "MODEL", which show the modes of the active drawing.
// TODO(main window): the rest of the bar.
class CTqStatusBarImpl : public QStatusBar
{
    Q_OBJECT
public:
    explicit CTqStatusBarImpl(QWidget* pParent = nullptr);

    // Shows the document's drawing modes on the mode buttons; without a
    // document or drawing the buttons are disabled and keep their state.
    void UpdateButtons(CTqDocument* pDocument);

    // The mode button of that name, null for any other name.
    QToolButton* GetModeButton(const QString& name) const;

    // The ORTHO button pressed: ORTHOMODE of the active drawing becomes
    // bOn, the button shows it and the command line says so. Nothing
    // without an active drawing.
    // TODO(status bar): the button's own click comes here too.
    void OnORTHOButton(bool bOn);
};
