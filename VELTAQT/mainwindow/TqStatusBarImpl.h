#pragma once

#include <kit/TqExport.h>

#include <kernel/TqStatusBar.h>

#include <kit/OdString.h>

#include <QStatusBar>

class CTqDocument;
class QToolButton;

// The main window's status bar: a main text, a second text, and the mode
// buttons "GRID", "SNAP", "ORTHO", "LWT" and "MODEL", which show the modes
// of the active drawing.
// TODO(status bar): the rest of the bar.
class TQ_EXPORT CTqStatusBarImpl : public QStatusBar, public CTqStatusBar
{
    Q_OBJECT
public:
    explicit CTqStatusBarImpl(QWidget* pParent = nullptr);

    // CTqStatusBar. The main text shows as the bar's message (a tip of the
    // item under the cursor too); the second text is kept.
    CTqString GetText(bool bMain) const override;
    void SetText(const CTqString& text, bool bMain) override;
    QWidget* GetQWidget() override { return this; }
    // The progress text shows as the bar's message; the last share is kept.
    // TODO(start-up helpers): the progress bar that shows the share.
    void StartProgressor(const CTqString& text) override;
    void MeterProgress(double percent) override;
    void StopProgressor() override;
    // Whether a progress runs, and its last share in percent (0 without).
    bool IsProgressing() const { return m_bProgressing; }
    int GetProgress() const { return m_nProgress; }

    // What the editor reactor tells the bar.
    // TODO(status bar): the buttons and panes that follow these.
    void sysVarChanged(const CTqString& /*name*/) {}
    void OnOSNAPChanged() {}
    void OnORTHOChanged() {}
    void OnPOLARChanged() {}
    void OnENTTRACKChanged() {}
    void OnDYNChanged() {}

    // Shows the document's drawing modes on the mode buttons; without a
    // document or drawing the buttons are disabled and keep their state.
    void UpdateButtons(CTqDocument* pDocument) override;
    // A drawing mode of the active document changed: the mode buttons show
    // the active document's modes again.
    void OnGRIDChanged(int gridMode) override;
    void OnSNAPChanged(int snapMode) override;
    void OnLWTChanged(int lwDisplay) override;
    void OnMODELChanged(bool bPaperSpace) override;

    // The mode button of that name, null for any other name.
    QToolButton* GetModeButton(const QString& name) const;

    // The ORTHO button pressed: ORTHOMODE of the active drawing becomes
    // bOn, the button shows it and the command line says so. Nothing
    // without an active drawing.
    // TODO(status bar): the button's own click comes here too.
    void OnORTHOButton(bool bOn) override;

    // The other drafting toggles, as their buttons and the function keys
    // press them; each writes " <... On>" or " <... Off>" on the command
    // line. Object snap: OSMODE's off bit cleared (on) or set; with no snap
    // mode set (OSMODE 0, or only the off bit and on) the drafting options
    // open at their object-snap page instead, without a message. Grid (its
    // message also without an active drawing) and snap: the active
    // drawing's GRIDMODE and SNAPMODE, the mode buttons following. Polar
    // and object-snap tracking: DYNASNAP's bits 8 and 16. Dynamic CCS:
    // UCSDETECT 1 or 0. Dynamic input: on makes DYNMODE positive (0 becomes
    // 3), off makes a positive value negative. A value a variable refuses
    // leaves it, and nothing is said.
    // TODO(status bar): the buttons that come here on a click.
    void OnENTSNAPButton(bool bOn) override;
    void OnGRIDButton(bool bOn) override;
    void OnSNAPButton(bool bOn) override;
    void OnPOLARButton(bool bOn) override;
    void OnENTTRACKButton(bool bOn) override;
    void OnDYNCCSButton(bool bOn) override;
    void OnDYNButton(bool bOn) override;

private:
    // The drawing's mode variable set, the mode buttons following; false
    // without a drawing or when the drawing refused the value.
    bool SetDrawingMode(CTqDocument* pDocument, const OdChar* variable, bool bOn);
    // DYNASNAP with the bit set or cleared; false when it could not be.
    bool SetDynamicSnapBit(int bit, bool bOn);
    // The toggle's message, translated, on the active drawing's command line.
    void WriteToggleMessage(const char* text);

    CTqString m_secondText;
    bool m_bProgressing = false;
    int m_nProgress = 0;
};
