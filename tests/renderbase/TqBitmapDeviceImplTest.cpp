#include "support/TqTestKitSession.h"

#include <renderbase/TqBitmapDeviceImpl.h>

#include <kernel/TqViewDrawInfo.h>

#include <kit/OdCmPalette.h>
#include <kit/OdDbLine.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <QImage>

#include <gtest/gtest.h>

namespace {

// A horizontal line through the middle of a 10 x 10 view, on blue.
class OffScreenDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kit.Start(&m_services);
        OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setStartPoint(OdGePoint3d(0, 5, 0));
        pLine->setEndPoint(OdGePoint3d(10, 5, 0));
        pLine->setColorIndex(1);
        m_drawables.append(OdGiDrawablePtr(pLine.get()));
        m_setup.InitializePalette(odcmAcadPalette(ODRGB(0, 0, 255)));
        m_setup.InitializeViewByExtents(
            OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 10, 0)));
    }
    void TearDown() override
    {
        m_drawables.clear();
        m_kit.Stop();
    }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdGiDrawablePtrArray m_drawables;
    CTqViewDrawInfo m_setup;
};

TEST_F(OffScreenDevice, PaintsTheDrawablesAtItsSizeAndNothingWithoutPixels)
{
    OdStaticRxObject<CTqBitmapDeviceImpl> device;
    device.OnSize(30, 20);
    const QImage image = device.Render(m_setup, m_drawables);
    ASSERT_EQ(image.size(), QSize(30, 20));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(15, 10), qRgb(255, 0, 0)) << "the line through the middle";
    EXPECT_EQ(image.pixel(15, 2), qRgb(0, 0, 255));

    for (const QSize size : {QSize(0, 20), QSize(30, 0)}) {
        SCOPED_TRACE(size.width());
        device.OnSize(size.width(), size.height());
        EXPECT_TRUE(device.GetImage().isNull()) << "a resize drops the old picture";
        EXPECT_TRUE(device.Render(m_setup, m_drawables).isNull());
    }
}

} // namespace
