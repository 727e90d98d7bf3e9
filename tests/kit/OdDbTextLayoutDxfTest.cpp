#include "OdRxKitTestSupport.h"
#include "support/TestFolder.h"
#include "support/TqPythonScripts.h"

#include <kit/OdAbstractViewPE.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbTableStyle.h>
#include <kit/OdDbText.h>
#include <kit/OdDbViewport.h>
#include <kit/OdDbViewportTableRecord.h>
#include <kit/OdError.h>
#include <kit/OdGeExtents3d.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdWrFileBuf.h>

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class TextLayoutDxf : public KitWithDrawing<>
{
protected:
    void SetUp() override
    {
        KitWithDrawing::SetUp();
        ASSERT_TRUE(m_dir.isValid());
    }

    QString write(OdDbDatabase* pDb, const char* name)
    {
        const QString path = m_dir.filePath(QString::fromUtf8(name));
        OdWrFileBufPtr pFile = OdWrFileBuf::createObject(OdString(path));
        pDb->writeFile(pFile.get(), OdDb::kDxf, OdDb::kDHL_CURRENT);
        return path;
    }

    TestFolder m_dir;
};

OdDbBlockTableRecordPtr blockOf(const OdDbObjectId& id)
{
    return OdDbBlockTableRecord::cast(id.openObject().get());
}

} // namespace

// A table style, a centred text and a sheet viewport written by the kit are
// what ezdxf reads: its audit finds nothing, the text's vertical mode sits
// in its own section, and the style is in the table-style dictionary.
TEST_F(TextLayoutDxf, TableStyleTextAndViewportAreWrittenAsOtherProgramsReadThem)
{
    const OdDbDictionaryPtr pRoot =
        OdDbDictionary::cast(m_pDb->getNamedObjectsDictionaryId().openObject().get());
    OdDbDictionaryPtr pStyles = OdRxObjectImpl<OdDbDictionary>::createObject();
    pRoot->setAt(L"ACAD_TABLESTYLE", pStyles.get());
    OdDbTableStylePtr pStyle = OdDbTableStyle::createObject();
    pStyles->setAt(L"Standard", pStyle.get());
    pStyle->setDatabaseDefaults(m_pDb.get());
    pStyle->setDescription(L"plain");

    OdDbTextPtr pText = OdDbText::createObject();
    pText->setTextString(L"AB");
    pText->setHorizontalMode(1);
    pText->setVerticalMode(2);
    pText->setAlignmentPoint(OdGePoint3d(4.0, 4.0, 0.0));
    pText->adjustAlignment(m_pDb.get());
    blockOf(m_pDb->getModelSpaceId())->appendOdDbEntity(pText.get());

    const OdDbObjectId layoutId = m_pDb->findLayoutNamed(L"Layout1");
    OdDbViewportPtr pViewport = OdDbViewport::createObject();
    pViewport->setNumber(2);
    pViewport->setStatus(1);
    pViewport->setCenterPoint(OdGePoint3d(6.0, 4.5, 0.0));
    pViewport->setWidth(10.0);
    pViewport->setHeight(7.0);
    blockOf(OdDbLayout::cast(layoutId.openObject().get())->getBlockTableRecordId())
        ->appendOdDbEntity(pViewport.get());

    const QString path = write(m_pDb.get(), "written.dxf");
    QString output;
    const int exitCode = TqRunDxfScript("audit_dxf.py", {path}, &output);
    EXPECT_EQ(exitCode, 0) << output.toStdString();
    const char* kCheck =
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "text = doc.modelspace().query('TEXT')[0]\n"
        "styles = doc.rootdict['ACAD_TABLESTYLE']\n"
        "vp = [e for e in doc.layouts.get('Layout1') if e.dxftype() == 'VIEWPORT'][0]\n"
        "print(text.dxf.halign, text.dxf.valign, list(styles.keys()),\n"
        "      styles['Standard'].dxftype(), vp.dxf.width, vp.dxf.height)\n";
    EXPECT_EQ(TqRunPython({QStringLiteral("-c"), QString::fromUtf8(kCheck), path}, &output), 0)
        << output.toStdString();
    EXPECT_EQ(output.trimmed(), QStringLiteral("1 2 ['Standard'] TABLESTYLE 10.0 7.0"));
}

// The sheet's entities come back on the sheet: the file marks them (67) in
// the section they share with the model's.
TEST_F(TextLayoutDxf, SheetEntitiesStayOnTheSheetThroughAFile)
{
    OdDbViewportPtr pViewport = OdDbViewport::createObject();
    pViewport->setNumber(2);
    const OdDbObjectId id =
        blockOf(m_pDb->getPaperSpaceId())->appendOdDbEntity(pViewport.get());
    const OdDbDatabasePtr pRead = m_host.readFile(OdString(write(m_pDb.get(), "sheet.dxf")));
    ASSERT_FALSE(pRead.isNull());
    const OdDbObjectId readId(id.getHandle(), pRead.get());
    const auto& sheet = blockOf(pRead->getPaperSpaceId())->entityIds();
    EXPECT_NE(std::find(sheet.begin(), sheet.end(), readId), sheet.end());
    const auto& model = blockOf(pRead->getModelSpaceId())->entityIds();
    EXPECT_EQ(std::find(model.begin(), model.end(), readId), model.end());
}

// The view protocol fits a sheet viewport or a model viewport record to a
// box along its own view direction, and refuses what it cannot fit.
TEST_F(TextLayoutDxf, ZoomExtentsFitsTheBoxToTheViewsShape)
{
    OdDbViewportPtr pViewport = OdDbViewport::createObject();
    pViewport->setWidth(4.0);
    pViewport->setHeight(4.0);
    pViewport->setViewDirection(OdGeVector3d(1.0, 0.0, 0.0));   // looking along x
    const OdAbstractViewPEPtr pView = OdAbstractViewPE::cast(pViewport.get());
    ASSERT_FALSE(pView.isNull());
    const OdGeExtents3d box(OdGePoint3d(0.0, 0.0, 0.0), OdGePoint3d(10.0, 2.0, 6.0));
    pView->zoomExtents(pViewport.get(), &box, 1.0);
    // From the side the box is 2 wide and 6 high.
    EXPECT_NEAR(pViewport->viewHeight(), 6.0, 1e-9);
    EXPECT_NEAR(pViewport->viewCenter().y, 3.0, 1e-9);

    OdDbViewportTableRecordPtr pRecord = OdDbViewportTableRecord::createObject();
    pRecord->setAspectRatio(2.0);
    OdAbstractViewPE::cast(pRecord.get())->zoomExtents(pRecord.get(), &box, 1.02);
    EXPECT_TRUE(pRecord->centerPoint().isEqualTo(OdGePoint2d(5.0, 1.0)));
    EXPECT_NEAR(pRecord->height(), 5.0 * 1.02, 1e-9);

    // A viewport in no drawing has no recorded extents to zoom to.
    OdGeExtents3d none;
    EXPECT_FALSE(pView->viewExtents(pViewport.get(), none));
    EXPECT_THROW(pView->zoomExtents(pViewport.get()), OdError);
    EXPECT_THROW(pView->zoomExtents(pViewport.get(), &box, 0.0), OdError);
    EXPECT_THROW(pView->zoomExtents(m_pDb.get(), &box, 1.0), OdError);
}
