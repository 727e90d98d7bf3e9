#pragma once

#include <kernel/TqModalScript.h>

#include <QMessageBox>
#include <QString>

#include <functional>
#include <vector>

class CTqDialog;

// The test side of the kernel's modal script. Every test runs scripted: a
// message box or dialog that no queued answer covers fails the test with its
// title and text, and an answer left unused at the end of a test fails it
// too. Each test starts with an empty queue.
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

    // Fails the test for every queued answer no box took, and drops them.
    static void ExpectAllAnswersUsed();
    static const std::vector<CTqModalScript::CTqBox>& Shown();
};
