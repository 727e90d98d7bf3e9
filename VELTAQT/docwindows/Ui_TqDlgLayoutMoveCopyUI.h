#pragma once

#include <commandsbase/TqQtDialogButtonBox.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QSizePolicy>

// The form of the sheet move/copy dialog: the list of sheets to go before,
// the copy switches and the button column. Written by hand in the shape of
// a designer form, so the object names are the ones the dialog's slots and
// its callers look for.
class Ui_CTqDlgLayoutMoveCopyUI
{
public:
    QGridLayout* gridLayout = nullptr;
    CTqQtDialogButtonBox* buttonBox = nullptr;
    QLabel* label_2 = nullptr;
    QListWidget* listWidget = nullptr;
    QCheckBox* checkBox = nullptr;
    QCheckBox* cbCopyActiveCfg = nullptr;
    QLabel* label = nullptr;

    void setupUi(QDialog* pDialog)
    {
        if (pDialog->objectName().isEmpty())
            pDialog->setObjectName(QStringLiteral("CTqDlgLayoutMoveCopyUI"));
        pDialog->resize(357, 280);
        pDialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

        gridLayout = new QGridLayout(pDialog);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(6);
        gridLayout->setContentsMargins(11, 11, 11, 11);

        buttonBox = new CTqQtDialogButtonBox(pDialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setOrientation(Qt::Vertical);
        buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        gridLayout->addWidget(buttonBox, 0, 1, 3, 1);

        label_2 = new QLabel(pDialog);
        label_2->setObjectName(QStringLiteral("label_2"));
        gridLayout->addWidget(label_2, 1, 0);

        listWidget = new QListWidget(pDialog);
        listWidget->setObjectName(QStringLiteral("listWidget"));
        gridLayout->addWidget(listWidget, 2, 0);

        checkBox = new QCheckBox(pDialog);
        checkBox->setObjectName(QStringLiteral("checkBox"));
        gridLayout->addWidget(checkBox, 3, 0);

        cbCopyActiveCfg = new QCheckBox(pDialog);
        cbCopyActiveCfg->setObjectName(QStringLiteral("cbCopyActiveCfg"));
        gridLayout->addWidget(cbCopyActiveCfg, 4, 0);

        label = new QLabel(pDialog);
        label->setObjectName(QStringLiteral("label"));
        gridLayout->addWidget(label, 5, 0);

        retranslateUi(pDialog);
        QMetaObject::connectSlotsByName(pDialog);
    }

    void retranslateUi(QDialog* pDialog)
    {
        pDialog->setWindowTitle(QCoreApplication::translate("CTqDlgLayoutMoveCopyUI", "Move/Copy"));
        label_2->setText(QCoreApplication::translate("CTqDlgLayoutMoveCopyUI",
                                                     "Move or copy sheets before this sheet:"));
        checkBox->setText(QCoreApplication::translate("CTqDlgLayoutMoveCopyUI", "Copy sheet"));
        cbCopyActiveCfg->setText(QCoreApplication::translate("CTqDlgLayoutMoveCopyUI",
                                                             "Copy active print configuration"));
        label->setText(QString());
    }
};
