#pragma once

#include "support/TqFakeDocument.h"
#include "support/TqTestKitSession.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

class CTqUserIO;

// A document whose input engine the test may choose (for its previous
// selection set).
class CSelectionDocument : public CTqFakeDocument
{
public:
    CTqUserIO* GetTqUserIO() override { return m_pUserIO; }

    CTqUserIO* m_pUserIO = nullptr;
};

// A small drawing for selection: every entity lies on its own stretch of
// the x axis, so a pick, window or fence reaches only the entities a test
// names (model space, in drawing order):
//   L   line (0,0)-(10,0)
//   A   arc about (20,0), radius 5, 0 to 180 degrees (above the axis)
//   C   circle about (40,0), radius 5
//   P   polyline (50,0) bulge 1 to (60,0), then to (60,-5): the bulge runs
//       counter-clockwise, so the half circle dips to (55,-5)
//   T   text "AB" at (70,0), height 2: box (70,-2/3)-(73.2,2)
//   R   reference of block OUTER at (100,0), scale 3, turned 90 degrees;
//       OUTER holds I, a reference of block INNER at (1,1), scale 2; INNER
//       holds N, a line (0,0)-(1,0). N lands on (97,3)-(97,9).
//   L2  line (5,-1)-(5,1), across L, drawn after it
//   E   line (0,20)-(10,20), erased
// Group G holds L and C.
class SelectionDrawing : public ::testing::Test
{
public:   // the rows of a test's table reach the drawing through it
    void SetUp() override;
    void TearDown() override;

    OdDbObjectId Add(OdDbEntity* pEntity, const OdDbObjectId& blockId = OdDbObjectId());
    OdDbObjectId AddLayer(const wchar_t* name);
    // The names of the ids, sorted; "?" for an id the drawing does not name.
    std::vector<std::string> Names(const std::vector<OdDbObjectId>& ids) const;

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdDbDatabasePtr m_pDb;
    OdStaticRxObject<CSelectionDocument> m_document;
    std::map<std::string, OdDbObjectId> m_ids;
    OdDbObjectId m_groupId;
};
