#pragma once

#include <kit/TqExport.h>

#include <QLabel>

// The name of a tool-matrix entry, elided at the right to the label's
// width, with the full name as tool tip while it is cut.
class TQ_EXPORT CTqMatrixToolbarWidgetNameLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CTqMatrixToolbarWidgetNameLabel(QWidget* pParent = nullptr);

    void SetText(const QString& text);
    void UpdateText(double width);
    QString GetFullText() const { return m_fullText; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QString m_fullText;
    QString m_shownText;
};
