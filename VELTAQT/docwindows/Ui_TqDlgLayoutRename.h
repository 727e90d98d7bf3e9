#pragma once

#include <commandsbase/TqQtDialogButtonBox.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QSizePolicy>
#include <QSpacerItem>

// The form of the sheet rename dialog: the name field, the switch that
// carries the active print configuration over, and the button column.
// Written by hand in the shape of a designer form, so the object names are
// the ones the dialog's slots look for.
class Ui_CTqDlgLayoutRename
{
public:
    QGridLayout* gridLayout = nullptr;
    QLabel* label = nullptr;
    QLineEdit* layoutName = nullptr;
    CTqQtDialogButtonBox* buttonBox = nullptr;
    QCheckBox* cbCopyActivePrintCfg = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;

    void setupUi(QDialog* pDialog)
    {
        if (pDialog->objectName().isEmpty())
            pDialog->setObjectName(QStringLiteral("CTqDlgLayoutRename"));
        pDialog->resize(510, 78);
        pDialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        pDialog->setModal(true);

        gridLayout = new QGridLayout(pDialog);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(6);
        gridLayout->setContentsMargins(11, 11, 11, 11);

        label = new QLabel(pDialog);
        label->setObjectName(QStringLiteral("label"));
        gridLayout->addWidget(label, 0, 0);

        layoutName = new QLineEdit(pDialog);
        layoutName->setObjectName(QStringLiteral("layoutName"));
        gridLayout->addWidget(layoutName, 0, 1);

        horizontalSpacer = new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
        gridLayout->addItem(horizontalSpacer, 0, 2);

        buttonBox = new CTqQtDialogButtonBox(pDialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setOrientation(Qt::Vertical);
        buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        gridLayout->addWidget(buttonBox, 0, 3, 2, 1);

        cbCopyActivePrintCfg = new QCheckBox(pDialog);
        cbCopyActivePrintCfg->setObjectName(QStringLiteral("cbCopyActivePrintCfg"));
        cbCopyActivePrintCfg->setChecked(true);
        gridLayout->addWidget(cbCopyActivePrintCfg, 1, 0, 1, 2);

        retranslateUi(pDialog);
        QMetaObject::connectSlotsByName(pDialog);
    }

    void retranslateUi(QDialog* pDialog)
    {
        pDialog->setWindowTitle(QCoreApplication::translate("CTqDlgLayoutRename", "Rename Sheet"));
        label->setText(QCoreApplication::translate("CTqDlgLayoutRename", "Name:"));
        cbCopyActivePrintCfg->setText(
            QCoreApplication::translate("CTqDlgLayoutRename", "Copy active print configuration"));
    }
};
