#pragma once

#include <kit/TqExport.h>

#include <QList>
#include <QWidget>

class CTqDockWidgetImpl;
class QAction;
class QHideEvent;
class QLabel;
class QShowEvent;
class QToolBar;

// The command-options bar: the options (keywords) of the prompt the active
// drawing asks now, as buttons that answer it, and a help button at the
// end. Either it floats alone in a window of its own (its parent, which it
// shows, hides and sizes to its buttons), or it sits in a dock at the top
// of the main window (after SetDockWidget), where a prompt without options
// shows "No command options available". It is rebuilt at every prompt and
// whenever it is shown.
class TQ_EXPORT CTqOptionToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit CTqOptionToolBar(QWidget* pParent = nullptr);
    ~CTqOptionToolBar() override;

    // Puts the bar into its dock for good: it follows the dock's floating
    // and docking from then on. A null dock changes nothing.
    void SetDockWidget(CTqDockWidgetImpl* pDock);
    // The dock the bar sits in; null while it floats alone.
    CTqDockWidgetImpl* GetDockWidget() const { return m_pDock; }
    // Takes the options of the current prompt. A docked bar that is not on
    // screen leaves this to its next show.
    void Update();
    void UpdateIcons();

    // The parts, for the main window and its tests to read.
    bool IsStandAlone() const { return m_bStandAlone; }
    QLabel* GetNoOptionsLabel() const { return m_pLabel; }
    QToolBar* GetToolBar() const { return m_pToolBar; }
    QToolBar* GetOptionsToolBar() const { return m_pOptionsToolBar; }
    QAction* GetHelpAction() const { return m_pHelpAction; }
    int GetBarHeight() const { return m_barHeight; }

public slots:
    void OnTopLevelChanged(bool bFloating);
    void OnLocationChanged(Qt::DockWidgetArea area);
    void OnHelpClicked();

protected:
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    // The dock the main window keeps the bar in; null when there is none.
    CTqDockWidgetImpl* FindDock() const;
    // Takes the option buttons out and lets their actions go.
    void ClearOptions();
    // The width the "no options" label needs, with the margins on both
    // sides and the help button beside it.
    int NoOptionsWidth() const;
    void SetOrientation(Qt::Orientation orientation);

    QLabel* m_pLabel = nullptr;            // made when the bar is docked
    QAction* m_pHelpAction = nullptr;
    QToolBar* m_pToolBar = nullptr;        // the options, then the help button
    QToolBar* m_pOptionsToolBar = nullptr;
    int m_minDockHeight = 0;               // both set when the bar is docked
    int m_maxFloatingHeight = 0;
    int m_barHeight = 0;
    int m_margin = 10;
    bool m_bStandAlone = true;
    CTqDockWidgetImpl* m_pDock = nullptr;
    QList<QAction*> m_options;             // the actions shown; the bar's own
};
