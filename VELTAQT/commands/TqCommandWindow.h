#pragma once

#include <kit/TqExport.h>

#include <kernel/TqCommandWindowBase.h>
#include <kernel/TqCommandWindowContext.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqModule.h>

#include <kit/OdStaticRxObject.h>

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <map>
#include <vector>

class CTqCommandLine;
class CTqHostAppServices;
class CTqProfile;
class CTqOutputWindow;
class QTextDocument;

// The widget through which the user talks to the command processor: the
// history pane above the one-line editor of the current line. It keeps one
// line state per open document, so each drawing has its own current line,
// postponed output and history; the history pane shows the current
// document's. The main window's instance may open a floating copy that
// shows the same line and history.
class TQ_EXPORT CTqCommandWindow : public QWidget,
                         public CTqCommandWindowBase,
                         public OdStaticRxObject<CTqDocumentManagerReactor>,
                         public OdStaticRxObject<CTqEditorReactor>
{
    Q_OBJECT
public:
    // What the window and its command lines read on every key and line:
    // the program's variables and the current profile (null while there is
    // none), and whether the caller runs on the GUI thread.
    static CTqHostAppServices* HostServices();
    static CTqProfile* CurrentProfile();
    static bool IsOnGuiThread();

    // A run without a screen has no window to show the history in: every
    // line the history would get goes to standard output instead, as plain
    // text, one line at a time, whether or not the GUI is enabled.
    static void SetHistoryToStandardOutput(bool bOn);

    // What GetInfo reports to the kernel.
    struct Info
    {
        bool bMainVisible = false;
        bool bSecondVisible = false;
        int nMainLines = 0;
        int nSecondLines = -1;   // -1: there is no floating window
    };

    // bSecond: the floating copy, a top-level window of its own that
    // registers no reactors and reads no settings.
    CTqCommandWindow(bool bSecond, QWidget* pParent);
    ~CTqCommandWindow() override;

    // CTqCommandWindowBase
    CTqCommandWindowContext* GetContext() override;
    CTqCommandWindowContext* GetContext(const CTqDocument* pDocument) override;
    CTqDocument* GetTqDocument() const override { return m_pDocument; }
    void AddPrompt(const CTqString& text, const CTqDocument* pDocument) override;
    bool HasLiteralInput(const CTqDocument* pDocument) override;
    void UpdateCommandLine(bool bQuiet) override;
    void EnablePostponedOutput(bool bOn) override;

    // One finished rich-text line for a document's history.
    void WriteToOutput(const CTqString& line, const CTqDocument* pDocument);
    // Append to the history pane of the current document.
    void WriteToOutputImpl(const CTqString& line);
    void WriteArrayToOutputImpl(const std::vector<CTqString>& lines);
    void FlushPostponedTexts();

    // Hands typed text on: a complete first token sends the document's
    // pending text with it to the command processor.
    void ProcessUIInput(const CTqString& typed);
    // Sets the command line's input to text, or appends text to it.
    void WriteToCommandLine(const CTqString& text, bool bAppend);

    CTqCommandLine* GetCommandLine() const { return m_pInput; }
    CTqOutputWindow* GetCommandOutputWindow() const { return m_pOutput; }
    bool IsSecondWindow() const { return m_bSecond; }
    // The main window's command window: this one, or the one that opened
    // this floating copy.
    CTqCommandWindow* GetMainCommandWindow() { return Owner(); }

    void SwitchDocumentContext(CTqDocument* pDocument) override;
    void ArrangeCommandWindows();
    void ClearCommandWindow();

    void ShowSecondWindow(bool bShow);
    CTqCommandWindow* GetSecondCommandWindow() const { return m_pSecondWindow; }
    // True only while the floating window exists and has the keyboard focus.
    bool IsTextWindowVisible() const;
    // 5100.
    int GetInfo(Info& info) const;
    // Fonts and colours from the current profile's display preferences.
    void UpdatePreferences();

    // CTqDocumentManagerReactor
    void DocumentCreateStarted(CTqDocument* pDocument) override;
    void DocumentActivated(CTqDocument* pDocument) override;
    void DocumentDestroyed(CTqDocument* pDocument, const CTqString& fileName) override;
    // CTqEditorReactor
    void commandWillStart(OdEdCommand* pCommand, OdEdCommandContext* pContext) override;
    void commandEnded(OdEdCommand* pCommand, OdEdCommandContext* pContext) override;
    void commandCancelled(OdEdCommand* pCommand, OdEdCommandContext* pContext) override;
    void commandFailed(OdEdCommand* pCommand, OdEdCommandContext* pContext) override;

public slots:
    void DisplayContextMenu(const QPoint& position);
    void OnAcceleratorAction();
    void OnAcceleratorCommandString(const QString& text);
    void OnHorizontalScroll(int) {}
    void OnCopy();
    void OnCopyHistory();
    void OnPaste();
    void OnPasteToCmd();
    void OnOptions();
    void OnDSettings();
    void OnInputChanged();

protected:
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    static bool s_bHistoryToStandardOutput;
    static bool IsLineUnseen();

    // One walk over text for the document's line; true when a finished
    // line went to the history.
    bool WritePass(const QString& text, const CTqDocument* pDocument,
                   CTqCommandWindowContext& context);
    void EndCommand(OdEdCommandContext* pContext);
    // Where line state lives: the floating window shares the main one's.
    CTqCommandWindow* Owner() { return m_pMain ? m_pMain.data() : this; }
    void ScrollOutputToEnd();
    void SendTransparent(const wchar_t* command);

    // Children, made in the constructor's body: adding a child sends this
    // window events that read the members below.
    CTqCommandLine* m_pInput = nullptr;
    CTqOutputWindow* m_pOutput = nullptr;
    std::map<const CTqDocument*, CTqCommandWindowContext> m_contexts;
    CTqDocument* m_pDocument = nullptr;
    const bool m_bSecond;
    QPointer<CTqCommandWindow> m_pMain;            // for the floating copy: its main window
    QPointer<CTqCommandWindow> m_pSecondWindow;    // top-level; deleted with this window
    QByteArray m_secondGeometry;
    int m_nCommandLineHeight = 0;   // -1 forces the next layout
    QTextDocument* m_pEmptyHistory; // shown while no document is
};
