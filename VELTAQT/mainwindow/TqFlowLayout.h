#pragma once

#include <kit/TqExport.h>

#include <QLayout>
#include <QList>

// Equal-sized buttons in rows that wrap at the available width, the first
// row at the top left. Hidden buttons take no place. The margin and the
// horizontal spacing are the layout's own (contentsMargins, spacing); the
// rows are apart by the vertical spacing.
class TQ_EXPORT CTqFlowLayout : public QLayout
{
public:
    // An item size of 0 or more gives square items of that edge; a negative
    // one measures a tool button of the toolbars' icon size at every call.
    CTqFlowLayout(QWidget* pParent, int margin, int horizontalSpacing, int verticalSpacing,
                  int itemSize);
    ~CTqFlowLayout() override;

    void addItem(QLayoutItem* pItem) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    int rowCount(int width) const;
    int columnCount(int width) const;
    QSize itemSizeHint() const;
    // Items whose widget shows when the parent widget shows.
    int getVisibleItemCount() const;
    // Places the visible items in rect and answers the height of the rows.
    int doLayout(const QRect& rect);

private:
    int Margin() const;

    int m_nItemSize;
    int m_nVerticalSpacing;
    QList<QLayoutItem*> m_items;   // owned; each holds a widget
};
