#pragma once

#include <kit/TqExport.h>

#include <QListWidget>

// The list of open drawings the strip's list button opens.
class TQ_EXPORT CTqDocumentList : public QListWidget
{
    Q_OBJECT
public:
    explicit CTqDocumentList(QWidget* pParent);
};
