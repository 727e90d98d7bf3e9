#include "TqDbRootExtension.h"

#include <atomic>

namespace {

std::atomic<CTqDbRootExtension*> s_pExtension{nullptr};

} // namespace

CTqDbRootExtension::~CTqDbRootExtension() = default;

int CTqDbRootExtension::getTTCFontIndex(const OdString& /*fileName*/,
                                        const OdTtfDescriptor& /*descriptor*/) const
{
    return 0;
}

bool CTqDbRootExtension::findTrueTypeFont(const OdTtfDescriptor& /*descriptor*/,
                                          OdTtfDescriptor& /*found*/, OdString& /*path*/) const
{
    return false;
}

bool CTqDbRootExtension::drawText(OdRxObject* /*pDrawContext*/, const OdGePoint3d& /*position*/,
                                  const OdString& /*text*/, const OdGiTextStyle* /*pStyle*/)
{
    return false;
}

bool CTqDbRootExtension::drawText(OdRxObject* /*pDrawContext*/, const OdGePoint3d& /*position*/,
                                  const OdGeVector3d& /*normal*/,
                                  const OdGeVector3d& /*direction*/, const OdChar* /*pText*/,
                                  int /*nLength*/, bool /*bRaw*/,
                                  const OdGiTextStyle* /*pStyle*/)
{
    return false;
}

OdRxObject* CTqDbRootExtension::GetTqTextEngine()
{
    return nullptr;
}

CTqDbRootExtension::ttf CTqDbRootExtension::GetFallbackFont(const OdRxObject* /*pFont*/,
                                                            const OdRxObject* /*pBigFont*/,
                                                            const OdChar* /*pText*/,
                                                            int /*nLength*/, bool /*bRaw*/)
{
    return ttf();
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
