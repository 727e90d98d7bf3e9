#include "TqDbRootExtension.h"

#include <atomic>

namespace {

std::atomic<CTqDbRootExtension*> s_pExtension{nullptr};

} // namespace

CTqDbRootExtension::~CTqDbRootExtension() = default;

int CTqDbRootExtension::getTTCFontIndex(const OdString& /*fileName*/,
                                        const OdString& /*faceName*/) const
{
    return 0;
}

bool CTqDbRootExtension::findTrueTypeFont(const OdString& /*faceName*/, bool /*bBold*/,
                                          bool /*bItalic*/, OdString& /*fileName*/) const
{
    return false;
}

void CTqDbRootExtension::SetUseWorldCoordinatesForZoom(bool bUse)
{
    m_bUseWorldCoordinatesForZoom = bUse;
}

bool CTqDbRootExtension::GetUseWorldCoordinatesForZoom() const
{
    return m_bUseWorldCoordinatesForZoom;
}

void CTqDbRootExtension::SetupPDFShadeType(OdGsDevice* /*pDevice*/,
                                           const OdDbObjectId& /*layoutId*/,
                                           OdRxObject* /*pContext*/)
{
}

void CTqDbRootExtension::SetupPDFCircleSides(const OdGsClientViewInfo* /*pViewInfo*/) {}

bool CTqDbRootExtension::PDFHatch(const OdRxObject* /*pDrawable*/, double /*scale*/,
                                  bool& /*bAsImage*/, bool& /*bAsGradient*/)
{
    return true;
}

void SetTqDbRootExtension(CTqDbRootExtension* pExtension)
{
    s_pExtension.store(pExtension);
}

CTqDbRootExtension* GetTqDbRootExtension()
{
    return s_pExtension.load();
}
