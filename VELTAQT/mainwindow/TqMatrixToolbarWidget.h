#pragma once

#include <kit/TqExport.h>

#include <QPoint>
#include <QWidget>

#include <memory>

class CTqToolBarImpl;
class CTqUIToolbarItem;
class Ui_CTqMatrixToolbarWidget;
class QAction;
class QToolButton;

// One toolbar in the tool matrix. The expanded face is a header with the
// toolbar's name and an arrow, over every button of the toolbar in rows; the
// small face is a thin line over one button per group of buttons (a run
// between two separators of the toolbar), whose menu holds the group's
// actions and whose face is the action picked last.
class TQ_EXPORT CTqMatrixToolbarWidget : public QWidget
{
    Q_OBJECT
public:
    CTqMatrixToolbarWidget(bool bWrapped, QWidget* pParent);
    ~CTqMatrixToolbarWidget() override;

    void setToolbarItem(CTqUIToolbarItem* pItem);
    CTqUIToolbarItem* toolbarItem() const { return m_pItem; }
    void AdjustButtonSize(QToolButton* pButton, bool bForGroup);
    bool isWrapped() const { return m_bWrapped; }
    bool isExpanded() const { return m_bExpanded; }
    QWidget* getGroupButtonWidget() const;
    // The form's widget that holds the expanded face's buttons.
    QWidget* getButtonWidget() const;
    int getSeparatorHeight() const;
    const Ui_CTqMatrixToolbarWidget* GetForm() const { return m_pForm.get(); }

public slots:
    void syncToolbar();
    void setSmallView(bool bSmallView);
    void toggleToolbar();
    void expandToolbar(bool bExpand);
    void OnIconSizeChanged();
    void changeIcon(QAction* pAction);

protected:
    bool event(QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    // Hands the toolbar to its wrapper to follow the mouse out of the
    // matrix; true when the wrapper took it.
    virtual bool StartDragOut(CTqToolBarImpl* pToolBar, const QPoint& globalPosition);

private:
    QPoint InParent(const QPoint& globalPosition) const;

    std::unique_ptr<Ui_CTqMatrixToolbarWidget> m_pForm;
    CTqUIToolbarItem* m_pItem = nullptr;
    bool m_bExpanded = false;
    bool m_bWrapped = false;
    // In the parent's coordinates; (0, 0) while no press is pending.
    QPoint m_pressPosition;
    int m_frameMargin = 1;
    int m_groupRowSpacing = 0;
};
