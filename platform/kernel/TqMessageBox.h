#pragma once

#include <kit/TqExport.h>

#include <QMessageBox>

class QDialogButtonBox;

// The program's message box. While CTqModalScript is scripted, exec() shows
// nothing and presses the queued button instead; with the GUI disabled or
// nobody to answer (a run without a screen, a job's script) it writes its
// text to standard error and takes its default button; otherwise it is the
// real modal box. The statics hide QMessageBox's so that every box of the
// program goes through exec().
class TQ_EXPORT CTqMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    explicit CTqMessageBox(QWidget* pParent = nullptr);
    CTqMessageBox(Icon icon, const QString& title, const QString& text,
                  StandardButtons buttons = NoButton, QWidget* pParent = nullptr,
                  Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    // The pressed button's code, as QMessageBox::exec returns it.
    int exec() override;

    QDialogButtonBox* GetButtonBox() const;   // the box's own button row

    static StandardButton critical(QWidget* pParent, const QString& title, const QString& text,
                                   StandardButtons buttons = Ok,
                                   StandardButton defaultButton = NoButton);
    static StandardButton warning(QWidget* pParent, const QString& title, const QString& text,
                                  StandardButtons buttons = Ok,
                                  StandardButton defaultButton = NoButton);
    static StandardButton information(QWidget* pParent, const QString& title,
                                      const QString& text, StandardButtons buttons = Ok,
                                      StandardButton defaultButton = NoButton);
    static StandardButton question(QWidget* pParent, const QString& title, const QString& text,
                                   StandardButtons buttons = StandardButtons(Yes | No),
                                   StandardButton defaultButton = NoButton);

private:
    static StandardButton Show(Icon icon, QWidget* pParent, const QString& title,
                               const QString& text, StandardButtons buttons,
                               StandardButton defaultButton);
    int ExecScripted();
    int ExecUnattended();
    QAbstractButton* EscapeButton() const;
};
