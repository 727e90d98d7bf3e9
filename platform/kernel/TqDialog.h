#pragma once

#include <kit/TqExport.h>

#include <QDialog>
#include <QString>

// Base of the program's modal dialogs. While CTqModalScript is scripted,
// exec() shows nothing: the queued answer may fill the dialog, then the
// dialog closes with the queued result through accept(), reject() or done(),
// so a subclass's own accept() runs as on a real OK.
class TQ_EXPORT CTqDialog : public QDialog
{
    Q_OBJECT
public:
    // bHelp: the dialog offers help; F1 asks for it.
    explicit CTqDialog(QWidget* pParent = nullptr, bool bHelp = false,
                       Qt::WindowFlags flags = Qt::WindowFlags());

    int exec() override;       // 1 accepted, 0 rejected (or the result given to done)
    void done(int result) override;

    virtual QString GetHelpId() const;      // the help topic; empty: none
    virtual QString GetGroupName() const;   // the settings group remembering its state
    void SetHelpId(const QString& helpId) { m_helpId = helpId; }
    void SetGroupName(const QString& groupName) { m_groupName = groupName; }
    bool HasHelp() const { return m_bHelp; }
    // Asks whoever shows help for this dialog's topic.
    virtual void Help();

signals:
    void helpRequested(const QString& helpId);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    int ExecScripted();
    int ExecUnattended();

    bool m_bHelp;
    bool m_bClosed = false;   // done() ran since the last exec began
    QString m_helpId;
    QString m_groupName;
};
