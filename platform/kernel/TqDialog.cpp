#include "TqDialog.h"

#include "TqModalScript.h"
#include "TqTestUtils.h"

#include <QKeyEvent>

CTqDialog::CTqDialog(QWidget* pParent, bool bHelp, Qt::WindowFlags flags)
    : QDialog(pParent, flags), m_bHelp(bHelp)
{
}

int CTqDialog::exec()
{
    m_bClosed = false;
    if (CTqModalScript::Instance().IsScripted())
        return ExecScripted();
    if (CTqTestUtils::IsUnattended())
        return ExecUnattended();
    return QDialog::exec();
}

// Nobody can fill in a dialog in an unattended run (no screen, or a job
// running): its title goes to standard error, so it is not lost, and it ends
// as Cancel would end it.
int CTqDialog::ExecUnattended()
{
    CTqTestUtils::ReportNotShown(windowTitle().isEmpty()
                                     ? QString::fromLatin1(metaObject()->className())
                                     : windowTitle());
    reject();
    if (!m_bClosed)
        done(Rejected);
    return result();
}

void CTqDialog::done(int result)
{
    m_bClosed = true;
    QDialog::done(result);
}

QString CTqDialog::GetHelpId() const
{
    return m_helpId;
}

QString CTqDialog::GetGroupName() const
{
    return m_groupName.isEmpty() ? QString::fromLatin1(metaObject()->className()) : m_groupName;
}

void CTqDialog::Help()
{
    emit helpRequested(GetHelpId());
}

void CTqDialog::keyPressEvent(QKeyEvent* pEvent)
{
    if (m_bHelp && pEvent->key() == Qt::Key_F1 && pEvent->modifiers() == Qt::NoModifier) {
        Help();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

int CTqDialog::ExecScripted()
{
    CTqModalScript::CTqBox box;
    box.kind = CTqModalScript::Kind::Dialog;
    box.title = windowTitle();
    box.text = QString::fromLatin1(metaObject()->className());

    CTqModalScript& script = CTqModalScript::Instance();
    const auto answer = script.Next(box);
    if (!answer) {
        reject();   // as Escape would
        if (!m_bClosed)
            done(Rejected);
        return result();
    }
    if (answer->fill)
        answer->fill(*this);
    if (!m_bClosed) {
        if (answer->result == Accepted)
            accept();
        else if (answer->result == Rejected)
            reject();
        else
            done(answer->result);
    }
    if (!m_bClosed) {
        // A real dialog would still be open (its accept() refused the
        // input); the script cannot go on from there.
        script.Report(box, QStringLiteral("the dialog did not close on its queued answer"));
        done(Rejected);
    }
    return result();
}
