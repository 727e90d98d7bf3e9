#include "TqMessageBox.h"

#include "TqModalScript.h"
#include "TqTestUtils.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QDialogButtonBox>

#include <cstdio>

CTqMessageBox::CTqMessageBox(QWidget* pParent) : QMessageBox(pParent)
{
}

CTqMessageBox::CTqMessageBox(Icon icon, const QString& title, const QString& text,
                             StandardButtons buttons, QWidget* pParent, Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, pParent, flags)
{
}

int CTqMessageBox::exec()
{
    if (CTqModalScript::Instance().IsScripted())
        return ExecScripted();
    if (!CTqTestUtils::IsGUIEnabled() || CTqTestUtils::IsUnattended())
        return ExecUnattended();
    return QMessageBox::exec();
}

// Nobody can answer a box on a run without a screen: its text goes to
// standard error, so the question is not lost, and its default button (else
// the one Escape presses) answers it.
int CTqMessageBox::ExecUnattended()
{
    if (buttons().isEmpty())
        addButton(Ok);
    QString message = windowTitle().isEmpty() ? text() : windowTitle() + QLatin1String(": ") + text();
    if (!informativeText().isEmpty())
        message += QLatin1Char('\n') + informativeText();
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    QAbstractButton* pPressed = defaultButton();
    if (!pPressed)
        pPressed = EscapeButton();
    if (!pPressed)
        return -1;
    pPressed->click();
    return result();
}

QDialogButtonBox* CTqMessageBox::GetButtonBox() const
{
    return findChild<QDialogButtonBox*>();
}

int CTqMessageBox::ExecScripted()
{
    // A box given no button gets OK when shown; the script must see the
    // buttons the user would.
    if (buttons().isEmpty())
        addButton(Ok);

    CTqModalScript::CTqBox box;
    box.kind = CTqModalScript::Kind::MessageBox;
    box.title = windowTitle();
    box.text = text();
    if (!informativeText().isEmpty())
        box.text += QLatin1Char('\n') + informativeText();

    CTqModalScript& script = CTqModalScript::Instance();
    QAbstractButton* pPressed = nullptr;
    if (const auto answer = script.Next(box)) {
        pPressed = answer->result != NoButton
                       ? button(static_cast<StandardButton>(answer->result))
                       : nullptr;
        if (answer->result == NoButton) {
            for (QAbstractButton* pCandidate : buttons())
                if (pCandidate->text() == answer->buttonText)
                    pPressed = pCandidate;
        }
        if (!pPressed)
            script.Report(box, QStringLiteral("the queued button is not on this box"));
    }
    if (!pPressed)
        pPressed = EscapeButton();
    if (!pPressed)
        return -1;   // the user could not have left this box: no answer to give
    // Clicking runs the box's own handling: the clicked button, the result
    // and the finished signal are what a real press gives.
    pPressed->click();
    return result();
}

// The button Escape presses, chosen as the box chooses it when shown: the
// set one, else Cancel, else the only button, else the only reject-role
// button, else the only no-role button.
QAbstractButton* CTqMessageBox::EscapeButton() const
{
    if (QAbstractButton* pEscape = escapeButton())
        return pEscape;
    if (QAbstractButton* pCancel = button(Cancel))
        return pCancel;
    const QList<QAbstractButton*> all = buttons();
    if (all.size() == 1)
        return all.front();
    for (const ButtonRole role : {RejectRole, NoRole}) {
        QAbstractButton* pFound = nullptr;
        int count = 0;
        for (QAbstractButton* pCandidate : all) {
            if (buttonRole(pCandidate) == role) {
                pFound = pCandidate;
                ++count;
            }
        }
        if (count == 1)
            return pFound;
    }
    return nullptr;
}

QMessageBox::StandardButton CTqMessageBox::Show(Icon icon, QWidget* pParent, const QString& title,
                                                const QString& text, StandardButtons buttons,
                                                StandardButton defaultButton)
{
    CTqMessageBox box(icon, title, text, buttons, pParent);
    if (defaultButton != NoButton)
        box.setDefaultButton(defaultButton);
    if (box.exec() == -1)
        return Cancel;
    return box.standardButton(box.clickedButton());
}

QMessageBox::StandardButton CTqMessageBox::critical(QWidget* pParent, const QString& title,
                                                    const QString& text, StandardButtons buttons,
                                                    StandardButton defaultButton)
{
    return Show(Critical, pParent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton CTqMessageBox::warning(QWidget* pParent, const QString& title,
                                                   const QString& text, StandardButtons buttons,
                                                   StandardButton defaultButton)
{
    return Show(Warning, pParent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton CTqMessageBox::information(QWidget* pParent, const QString& title,
                                                       const QString& text,
                                                       StandardButtons buttons,
                                                       StandardButton defaultButton)
{
    return Show(Information, pParent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton CTqMessageBox::question(QWidget* pParent, const QString& title,
                                                    const QString& text, StandardButtons buttons,
                                                    StandardButton defaultButton)
{
    return Show(Question, pParent, title, text, buttons, defaultButton);
}
