#pragma once

#include <kit/TqExport.h>

#include <QPointer>
#include <QWidget>

class CTqMatrixToolbar;
class CTqMatrixToolbarWidget;
class QFrame;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;

// One column of the tool matrix's small view: entries stacked from the top,
// a spacer taking the rest of the height, and at the bottom a chevron that
// opens or closes the columns after it.
class TQ_EXPORT CTqToolMatrixColumn : public QWidget
{
    Q_OBJECT
public:
    explicit CTqToolMatrixColumn(bool bWithSeparator);

    int GetStartIndex() const { return m_startIndex; }
    int GetLastIndex() const { return m_lastIndex; }
    void UpdateIndexRange();
    int GetCount() const;
    bool IsEmpty() const { return GetCount() == 0; }
    CTqMatrixToolbarWidget* GetAt(int n) const;
    bool Has(CTqMatrixToolbarWidget* pEntry) const;
    bool AbleToFitItem(const CTqMatrixToolbarWidget* pEntry, int pos, int width) const;
    void Insert(CTqMatrixToolbarWidget* pEntry, int pos, bool* pOverflow = nullptr);
    void Remove(CTqMatrixToolbarWidget* pEntry);
    void Clear();
    void AdjustSpacer(int height);
    void SetChevronVisible(bool bVisible);
    int GetMinimumHeight() const;
    QToolButton* GetChevron() const { return m_pChevron; }
    bool GetChevronState() const { return m_bChevronState; }
    QFrame* GetSeparatorLine() const { return m_pSeparatorLine; }
    QVBoxLayout* GetItemLayout() const { return m_pItemLayout; }
    // The tool matrix whose column this is: its chevron opens and closes
    // the matrix's following columns.
    void SetMatrixToolbar(CTqMatrixToolbar* pMatrix) { m_pMatrix = pMatrix; }

    void setVisible(bool bVisible) override;
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

public slots:
    void OnChevronPressed();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    // Whether the entry's toolbar shows in the matrix; a hidden one takes
    // no height.
    static bool IsShown(const CTqMatrixToolbarWidget* pEntry);
    int EntryCount() const;
    void SetChevronState(bool bOpened);

    QPointer<CTqMatrixToolbar> m_pMatrix;
    QVBoxLayout* m_pItemLayout = nullptr;
    QSpacerItem* m_pSpacer = nullptr;
    QToolButton* m_pChevron = nullptr;
    bool m_bChevronState = false;
    QFrame* m_pSeparatorLine = nullptr;
    int m_startIndex = 0;
    int m_lastIndex = 0;
};
