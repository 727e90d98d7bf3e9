#pragma once

#include <kit/TqExport.h>

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class CTqDialog;
class CTqDocument;

// Answers for modal message boxes, dialogs and file dialogs, queued
// beforehand, so that an automated run never waits for a person. While
// scripted, CTqMessageBox, CTqDialog and the file dialogs show nothing: each
// records its title and text and takes the next answer; a box with no
// answer, or not the one the answer expected, goes to the unexpected-box
// handler and gets the escape answer (a file dialog: cancelled). GUI thread
// only.
class TQ_EXPORT CTqModalScript
{
public:
    enum class Kind { MessageBox, Dialog, FileDialog, InputWait };

    struct CTqBox
    {
        Kind kind = Kind::MessageBox;
        QString title;
        // A message box's text (and informative text); a dialog's class name;
        // a file dialog's kind ("open", "save" or "folder"), a blank and its
        // filter; an input wait's prompt.
        QString text;
    };

    struct CTqAnswer
    {
        Kind kind = Kind::MessageBox;
        // The button to press, or QMessageBox::NoButton with buttonText
        // naming a custom button; for a dialog, the result (1 accepted,
        // 0 rejected) it closes with; for a file dialog, the status it
        // returns (5100 chosen, -5002 cancelled ...).
        int result = QMessageBox::NoButton;
        QString buttonText;
        QString titleContains;   // expected substrings; empty: anything
        QString textContains;
        // Fills a dialog before it closes; it may close the dialog itself,
        // and then its result wins.
        std::function<void(CTqDialog&)> fill;
        QStringList fileNames;   // the names a file dialog chooses
    };

    // box: what was shown; problem: why it could not be answered.
    using UnexpectedHandler = std::function<void(const CTqBox& box, const QString& problem)>;

    static CTqModalScript& Instance();
    static const char* KindName(Kind kind);   // "message box", "dialog", ...

    bool IsScripted() const { return m_bScripted; }
    void SetScripted(bool bScripted);

    void Queue(CTqAnswer answer);
    void QueueButton(QMessageBox::StandardButton button, const QString& titleContains = {},
                     const QString& textContains = {});
    void QueueDialog(int result, std::function<void(CTqDialog&)> fill = {},
                     const QString& titleContains = {}, const QString& textContains = {});
    void QueueFileDialog(int status, const QStringList& fileNames,
                         const QString& titleContains = {}, const QString& textContains = {});
    int PendingCount() const { return static_cast<int>(m_pending.size()); }
    std::vector<CTqAnswer> TakePending();   // the unused answers, removed
    const std::vector<CTqBox>& Shown() const { return m_shown; }
    void Clear();                           // pending answers and the shown record

    // Returns the previous handler. Without one, problems go to stderr.
    UnexpectedHandler SetUnexpectedHandler(UnexpectedHandler handler);

    // A command waits for input in its nested loop. While scripted, the
    // handler answers each wait: it arranges the input that will reach the
    // wait (posted, so it arrives once the loop runs) and returns true. A
    // wait it cannot answer, or any wait without a handler, is reported
    // with the prompt as its text, and AnswerInputWait is false: the wait
    // ends cancelled instead of hanging an automated run. Unscripted, every
    // wait is left to the user (true).
    using InputWaitHandler = std::function<bool(CTqDocument* pDocument, const QString& prompt)>;
    InputWaitHandler SetInputWaitHandler(InputWaitHandler handler);
    bool AnswerInputWait(CTqDocument* pDocument, const QString& prompt);

    // For the boxes and dialogs: records the box and takes the answer
    // meant for it; a missing or mismatched answer is reported and null.
    std::optional<CTqAnswer> Next(const CTqBox& box);
    void Report(const CTqBox& box, const QString& problem) const;

private:
    CTqModalScript() = default;

    bool m_bScripted = false;
    std::deque<CTqAnswer> m_pending;
    std::vector<CTqBox> m_shown;
    UnexpectedHandler m_unexpectedHandler;
    InputWaitHandler m_inputWaitHandler;
};
