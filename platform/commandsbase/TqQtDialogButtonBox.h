#pragma once

#include <kit/TqExport.h>

#include <QDialogButtonBox>

// The button row of the program's dialogs: the forms make this class, so
// that what the program's button rows share is given in one place. So far
// it is Qt's box as it is.
class TQ_EXPORT CTqQtDialogButtonBox : public QDialogButtonBox
{
    Q_OBJECT
public:
    explicit CTqQtDialogButtonBox(QWidget* pParent = nullptr);
};
