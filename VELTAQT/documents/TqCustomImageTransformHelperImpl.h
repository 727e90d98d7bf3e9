#pragma once

#include <kit/TqExport.h>

#include <commandsbase/TqCustomImageTransformHelper.h>

// The program's image-transform helper: holds the one calculator an add-on
// installed, without owning it.
class TQ_EXPORT CTqCustomImageTransformHelperImpl : public CTqCustomImageTransformHelper
{
public:
    CTqCustomImageTransformHelperImpl() = default;

    void installCustomImageTransformCalculator(
        CTqCustomImageTransformCalculator* pCalculator) override;
    void uninstallCustomImageTransformCalculator() override;
    CTqCustomImageTransformCalculator* getCustomImageTransformCalculator() override;
    const CTqCustomImageTransformCalculator* getCustomImageTransformCalculator() const override;

private:
    CTqCustomImageTransformCalculator* m_pCalculator = nullptr;
};
