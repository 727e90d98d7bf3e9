#pragma once

#include <kit/TqExport.h>

#include "Ui_TqDlgLayoutRename.h"

#include <kernel/TqDialog.h>
#include <kernel/TqString.h>

class CTqDocument;

// Asks a sheet's new name and renames the sheet in the drawing of the
// document it is given (the drawing whose sheet tabs asked, active or not).
// OK with a name the layout control refuses leaves the dialog open for the
// user to correct it or cancel. With print configurations stored as files
// and one active in the sheet, a switch chooses whether it goes along with
// the new name.
class TQ_EXPORT CTqDlgLayoutRename : public CTqDialog
{
    Q_OBJECT
public:
    CTqDlgLayoutRename(CTqDocument* pDocument, const CTqString& name, QWidget* pParent);
    ~CTqDlgLayoutRename() override;

    void SetLayoutName(const CTqString& name);
    CTqString GetLayoutName() const;

    // The form, for whoever drives the dialog without a user.
    Ui_CTqDlgLayoutRename& GetForm() { return m_form; }

private slots:
    void on_buttonBox_rejected();
    void on_buttonBox_accepted();

private:
    Ui_CTqDlgLayoutRename m_form;
    CTqDocument* m_pDocument;    // not owned
    CTqString m_oldName;
};
