#include "KitWithDxfFolder.h"

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbRasterImage.h>
#include <kit/OdDbRasterImageDef.h>
#include <kit/OdDbResBufDxfFiler.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdWrFileBuf.h>

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

// A picture placed by its corner and sides, with the frame it is clipped to
// (empty: none), all in the plane z = 0.
struct ImageCase
{
    const char* name;
    const char* file;
    OdGePoint2d pixels;
    OdGePoint3d origin;
    OdGeVector3d u;
    OdGeVector3d v;
    std::vector<OdGePoint3d> clip;
};

const ImageCase kImages[] = {
    {"whole, at the origin", "site.png", {40, 20}, {0, 0, 0}, {40, 0, 0}, {0, 20, 0}, {}},
    {"whole, turned a quarter and two units a pixel", "turned.png", {4, 3}, {100, 50, 0},
     {0, 8, 0}, {-6, 0, 0}, {}},
    {"clipped to a triangle", "site.png", {40, 20}, {0, 0, 0}, {40, 0, 0}, {0, 20, 0},
     {{5, 5, 0}, {30, 5, 0}, {10, 15, 0}}},
    {"turned and clipped to a strip", "turned.png", {4, 3}, {100, 50, 0}, {0, 8, 0},
     {-6, 0, 0}, {{99, 51, 0}, {99, 57, 0}, {95, 57, 0}, {95, 51, 0}}},
};

// Each image of model space as ezdxf reads it: its definition's file, its
// size in pixels and the corners of its clip frame in the world, sorted;
// then what ezdxf's audit found.
const char kDescribe[] = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace():
    if e.dxftype() != 'IMAGE':
        print('not an image:', e.dxftype())
        continue
    d = e.image_def
    points = sorted({(round(p.x, 6) + 0.0, round(p.y, 6) + 0.0) for p in e.boundary_path_wcs()})
    print(d.dxf.filename if d else 'no definition',
          '%g,%g' % (e.dxf.image_size.x, e.dxf.image_size.y),
          ' '.join('%g,%g' % p for p in points))
auditor = doc.audit()
print('audit', len(auditor.errors), len(auditor.fixes))
)";

class RasterImageDxf : public KitWithDxfFolder<>
{
protected:
    // The definition of file in the drawing's image dictionary, made once.
    OdDbObjectId definition(OdDbDatabase* pDb, const char* file, const OdGePoint2d& pixels)
    {
        const OdDbDictionaryPtr pRoot = OdDbDictionary::cast(
            pDb->getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForWrite).get());
        OdDbDictionaryPtr pImages =
            OdDbDictionary::cast(pRoot->getAt(L"ACAD_IMAGE_DICT", OdDb::kForWrite).get());
        if (pImages.isNull()) {
            pImages = OdRxObjectImpl<OdDbDictionary>::createObject();
            pRoot->setAt(L"ACAD_IMAGE_DICT", pImages.get());
        }
        const OdString key = OdString(QString::fromUtf8(file).section('.', 0, 0));
        if (pImages->has(key))
            return pImages->getAt(key);
        const OdDbRasterImageDefPtr pDefinition = OdRxObjectImpl<OdDbRasterImageDef>::createObject();
        pDefinition->setSourceFileName(OdString(QString::fromUtf8(file)));
        pDefinition->setSize(pixels);
        return pImages->setAt(key, pDefinition.get());
    }

    OdDbRasterImagePtr addImage(OdDbDatabase* pDb, const ImageCase& row)
    {
        const OdDbRasterImagePtr pImage = OdRxObjectImpl<OdDbRasterImage>::createObject();
        EXPECT_TRUE(pImage->setOrientation(row.origin, row.u, row.v)) << row.name;
        if (!row.clip.empty()) {
            OdGePoint3dArray frame;
            for (const OdGePoint3d& point : row.clip)
                frame.append(point);
            frame.append(row.clip.front());
            pImage->setVertices(frame);
        }
        pImage->setImageDefId(definition(pDb, row.file, row.pixels));
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get())
            ->appendOdDbEntity(pImage.get());
        return pImage;
    }

    // The frame's corners as the description above writes them.
    static QString corners(const OdDbRasterImage& image)
    {
        OdGePoint3dArray frame;
        image.getVertices(frame);
        std::set<std::pair<double, double>> points;
        for (const OdGePoint3d& point : frame)
            points.insert({point.x + 0.0, point.y + 0.0});
        QStringList texts;
        for (const auto& [x, y] : points)
            texts << QString::number(x, 'g', 6) + ',' + QString::number(y, 'g', 6);
        return texts.join(' ');
    }
};

} // namespace

// An image made in the program is saved as IMAGE: linked to its definition,
// with its size in pixels and its clip frame, where another program finds
// the picture the kit holds.
TEST_F(RasterImageDxf, ImagesMadeInTheProgramAreSavedWithTheirDefinitionAndFrame)
{
    const OdDbDatabasePtr pDb = m_host.createDatabase();
    QStringList expected;
    for (const ImageCase& row : kImages) {
        const OdDbRasterImagePtr pImage = addImage(pDb.get(), row);
        expected << QStringLiteral("%1 %2,%3 %4")
                        .arg(QString::fromUtf8(row.file))
                        .arg(row.pixels.x)
                        .arg(row.pixels.y)
                        .arg(corners(*pImage));
    }
    expected << QStringLiteral("audit 0 0");
    const QString file = path("images.dxf");
    {
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(file));
        pDb->writeFile(pBuf.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
    }

    QString described;
    ASSERT_EQ(TqRunPython({QStringLiteral("-c"), QString::fromUtf8(kDescribe), file}, &described), 0)
        << described.toStdString();
    EXPECT_EQ(described.split('\n', Qt::SkipEmptyParts), expected) << described.toStdString();
}

// The groups an image writes build the same image: placement, frame and
// definition.
TEST_F(RasterImageDxf, AnImageReadFromItsGroupsIsTheImageThatWroteThem)
{
    const OdDbDatabasePtr pDb = m_host.createDatabase();
    for (const ImageCase& row : kImages) {
        SCOPED_TRACE(row.name);
        const OdDbRasterImagePtr pImage = addImage(pDb.get(), row);
        OdDbResBufDxfFiler writer(pDb.get());
        pImage->dxfOut(&writer);
        const OdResBufPtr pGroups = writer.result();
        const OdDbRasterImagePtr pCopy = OdDbRasterImage::cast(pImage->isA()->create().get());
        ASSERT_FALSE(pCopy.isNull());
        OdDbResBufDxfFiler reader(pDb.get(), pGroups.get());
        pCopy->dxfIn(&reader);

        OdGePoint3d origin;
        OdGeVector3d u;
        OdGeVector3d v;
        pCopy->getOrientation(origin, u, v);
        EXPECT_TRUE(origin.isEqualTo(row.origin));
        EXPECT_TRUE(u.isEqualTo(row.u));
        EXPECT_TRUE(v.isEqualTo(row.v));
        EXPECT_EQ(pCopy->imageDefId(), pImage->imageDefId());
        EXPECT_EQ(pCopy->imageSize(), row.pixels);
        OdGePoint3dArray written;
        OdGePoint3dArray read;
        pImage->getVertices(written);
        pCopy->getVertices(read);
        ASSERT_EQ(read.size(), written.size());
        for (unsigned int i = 0; i < read.size(); ++i) {
            EXPECT_TRUE(read[i].isEqualTo(written[i], OdGeTol(1e-9, 1e-9)))
                << i << ": " << read[i].x << "," << read[i].y;
        }
    }
}
