#pragma once

#include <kit/TqExport.h>

#include "Ui_TqDlgLayoutMoveCopyUI.h"

#include <kernel/TqDialog.h>
#include <kernel/TqString.h>

#include <kit/OdDbObjectId.h>

#include <QList>
#include <QMap>

class CTqDocument;

// Asks where the sheets chosen in a drawing's sheet tabs go: before which
// sheet (or to the end), and whether they are copied, with their active
// print configurations when print configurations are files. It only
// answers; the sheet tabs send the commands.
class TQ_EXPORT CTqDlgLayoutMoveCopy : public CTqDialog
{
    Q_OBJECT
public:
    CTqDlgLayoutMoveCopy(CTqDocument* pDocument, const QList<OdDbObjectId>& layouts,
                         QWidget* pParent);
    ~CTqDlgLayoutMoveCopy() override;

    // "Copy sheet" is checked.
    bool isCreateCopy() const;
    // The current row of the list: row r stands for the sheet of tab r + 1,
    // the last row for the end.
    int getSelected() const;
    // Per chosen layout, in the order given: whether its active print
    // configuration is copied with it.
    QList<bool> getIsCopyActiveCfg() const;

    // The form, for whoever drives the dialog without a user.
    Ui_CTqDlgLayoutMoveCopyUI& GetForm() { return m_form; }

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    // Follows "Copy sheet" when print configurations are files: connected
    // by hand, as the form has no object of that name to connect it by.
    void on_CopyCheckbox_clicked(bool bChecked);

    Ui_CTqDlgLayoutMoveCopyUI m_form;
    CTqDocument* m_pDocument;                  // not owned
    QList<OdDbObjectId> m_layouts;
    QMap<CTqString, bool> m_configurations;    // layout name: its configuration can go along
};
