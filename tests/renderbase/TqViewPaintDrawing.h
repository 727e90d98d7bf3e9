#pragma once

#include "support/TqFakeDocument.h"
#include "support/TqTestKitSession.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdGsView.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class CTqViewWidget;

// An empty drawing shown by a view widget of 200 x 100 pixels at one
// drawing unit per pixel: (x, y) lands on pixel (100 + x, 50 - y), so the
// test line along y = -0.5 covers row 50 exactly.
class PaintedView : public ::testing::Test
{
public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;
    static constexpr int kRow = 50;

    void SetUp() override;
    void TearDown() override;

    // Into model space, or into the block blockId.
    OdDbObjectId Add(OdDbEntity* pEntity, const OdDbObjectId& blockId = OdDbObjectId());
    // The test line: (-80, -0.5) to (80, -0.5), pixels 20 to 180 of row 50.
    OdDbObjectId AddLine(const OdDbObjectId& blockId = OdDbObjectId());
    OdDbObjectId AddLayer(const wchar_t* name, int colorIndex = 7);
    OdDbObjectId AddBlock(const wchar_t* name);
    // A reference of the block at the origin, scale 1.
    OdDbObjectId AddReference(const OdDbObjectId& blockId);
    OdDbObjectId AddLinetype(const wchar_t* name, const std::vector<double>& elements);
    void SetHeader(const wchar_t* name, double value);
    void SetHeader(const wchar_t* name, int value);

    QImage Paint() const;
    // Pixels in the image that differ from the background.
    int Painted(const QImage& image) const;
    bool IsBackground(QRgb pixel) const;

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdDbDatabasePtr m_pDb;
    OdStaticRxObject<CTqFakeDocument> m_document;
    OdGsViewPtr m_pView;
    std::unique_ptr<CTqViewWidget> m_pWidget;
};
