#pragma once

#include "TqMatrixToolbarWidgetHeader.h"
#include "TqMatrixToolbarWidgetNameLabel.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QSizePolicy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

// The form of a tool-matrix entry: the header strip (name and arrow button)
// over the expanded face's button area, then the small face's thin line
// and its group-button area. Written by hand in the shape of a designer
// form, so the object names are the ones the entry and its style look for.
class Ui_CTqMatrixToolbarWidget
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frame = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    CTqMatrixToolbarWidgetHeader* textFrame = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    CTqMatrixToolbarWidgetNameLabel* name = nullptr;
    QToolButton* toolButton = nullptr;
    QWidget* buttonWidget = nullptr;
    QWidget* separator = nullptr;
    QGridLayout* gridLayout = nullptr;
    QFrame* frame_2 = nullptr;
    QWidget* groupButtonWidget = nullptr;

    void setupUi(QWidget* pEntry)
    {
        if (pEntry->objectName().isEmpty())
            pEntry->setObjectName(QStringLiteral("CTqMatrixToolbarWidget"));
        pEntry->resize(161, 132);
        pEntry->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        pEntry->setAutoFillBackground(true);

        verticalLayout = new QVBoxLayout(pEntry);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        frame = new QFrame(pEntry);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Plain);
        horizontalLayout_2 = new QHBoxLayout(frame);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setSpacing(6);
        horizontalLayout_2->setContentsMargins(1, 0, 1, 0);

        textFrame = new CTqMatrixToolbarWidgetHeader(frame);
        textFrame->setObjectName(QStringLiteral("textFrame"));
        textFrame->setFrameShape(QFrame::NoFrame);
        textFrame->setFrameShadow(QFrame::Raised);
        horizontalLayout = new QHBoxLayout(textFrame);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(6);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        name = new CTqMatrixToolbarWidgetNameLabel(textFrame);
        name->setObjectName(QStringLiteral("name"));
        QFont bold;
        bold.setBold(true);
        bold.setWeight(75);
        name->setFont(bold);
        horizontalLayout->addWidget(name);
        horizontalLayout_2->addWidget(textFrame);

        toolButton = new QToolButton(frame);
        toolButton->setObjectName(QStringLiteral("toolButton"));
        toolButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        toolButton->setMaximumSize(QSize(18, 18));
        toolButton->setText(QString());
        toolButton->setAutoRaise(true);
        toolButton->setArrowType(Qt::UpArrow);
        horizontalLayout_2->addWidget(toolButton);
        verticalLayout->addWidget(frame);

        buttonWidget = new QWidget(pEntry);
        buttonWidget->setObjectName(QStringLiteral("buttonWidget"));
        buttonWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        verticalLayout->addWidget(buttonWidget);

        separator = new QWidget(pEntry);
        separator->setObjectName(QStringLiteral("separator"));
        gridLayout = new QGridLayout(separator);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(1, 0, 1, 0);
        frame_2 = new QFrame(separator);
        frame_2->setObjectName(QStringLiteral("frame_2"));
        frame_2->setEnabled(false);
        frame_2->setFrameShape(QFrame::HLine);
        frame_2->setFrameShadow(QFrame::Raised);
        frame_2->setLineWidth(1);
        gridLayout->addWidget(frame_2, 0, 0);
        verticalLayout->addWidget(separator);

        groupButtonWidget = new QWidget(pEntry);
        groupButtonWidget->setObjectName(QStringLiteral("groupButtonWidget"));
        groupButtonWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        verticalLayout->addWidget(groupButtonWidget);

        retranslateUi(pEntry);
        QMetaObject::connectSlotsByName(pEntry);
    }

    void retranslateUi(QWidget* pEntry)
    {
        pEntry->setWindowTitle(
            QCoreApplication::translate("CTqMatrixToolbarWidget", "CTqMatrixToolbarTreeWidget"));
        name->setText(QCoreApplication::translate("CTqMatrixToolbarWidget", "TextLabel"));
    }
};
