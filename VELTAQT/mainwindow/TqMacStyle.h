#pragma once

#include <kit/TqExport.h>

#include <ribbonstyle/RibbonStyle.h>

// The application's style: the ribbon kit's Office look when the user
// interface runs in a colour theme, the platform's own look otherwise.
// TODO(application style): the program's own drawing over the kit's.
class TQ_EXPORT CTqMacStyle : public Qtitan::RibbonStyle
{
    Q_OBJECT
public:
    CTqMacStyle();
    ~CTqMacStyle() override;
};
