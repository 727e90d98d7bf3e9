#pragma once

#include <kernel/TqModalScript.h>

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class CTqDialog;

// The test side of the kernel's modal script. Every test runs scripted: a
// message box, dialog or file dialog that no queued answer covers fails the
// test with its title and text, and an answer left unused at the end of a
// test fails it too. Each test starts with an empty queue.
class CTqTestModalAnswers
{
public:
    // Called once by the test main: scripted mode on, failures reported to
    // GoogleTest, the queue emptied around every test.
    static void Install();

    static void AnswerButton(QMessageBox::StandardButton button,
                             const QString& titleContains = {}, const QString& textContains = {});
    static void AnswerCustomButton(const QString& buttonText, const QString& titleContains = {},
                                   const QString& textContains = {});
    // A dialog's text is its class name.
    static void AnswerDialog(int result, std::function<void(CTqDialog&)> fill = {},
                             const QString& titleContains = {},
                             const QString& classContains = {});

    // The next file dialog chooses fileNames and returns status (the file
    // dialog's codes: 5100 chosen, -5002 cancelled, -5001 error).
    static constexpr int kFileDialogChosen = 5100;
    static constexpr int kFileDialogCancelled = -5002;
    static void AnswerFileDialog(const QStringList& fileNames, int status = kFileDialogChosen,
                                 const QString& titleContains = {});
    static void CancelFileDialog(const QString& titleContains = {});

    // Fails the test for every queued answer no box took, and drops them.
    static void ExpectAllAnswersUsed();
    static const std::vector<CTqModalScript::CTqBox>& Shown();
};
