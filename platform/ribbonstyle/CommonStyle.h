#pragma once

#include <kit/TqExport.h>

#include <QProxyStyle>

namespace Qtitan {

// The kit's base style: every QStyle operation goes to Fusion, the look
// that is the same on every platform. Subclasses draw over it where they
// choose to and hand the rest down.
class TQ_EXPORT CommonStyle : public QProxyStyle
{
    Q_OBJECT
public:
    CommonStyle();
    ~CommonStyle() override;

    // The style this one draws over when it has nothing of its own to say.
    QStyle* defaultStyle() const;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* pOption = nullptr,
                       const QWidget* pWidget = nullptr) const override;
};

} // namespace Qtitan
