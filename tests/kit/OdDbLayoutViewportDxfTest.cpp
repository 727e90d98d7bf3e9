#include "KitWithDxfFolder.h"

#include <kit/OdDbAbstractViewportData.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbViewport.h>
#include <kit/OdRxClass.h>
#include <kit/OdWrFileBuf.h>

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A sheet whose layout remembers a floating viewport as its current one,
// and the viewport's circle sides, through a DXF file.
class LayoutViewportDxf : public KitWithDxfFolder<>
{
protected:
    void SetUp() override
    {
        KitWithDxfFolder::SetUp();
        m_pDb = m_host.createDatabase();
        const OdDbLayoutPtr pLayout = layoutOf(m_pDb.get());
        ASSERT_FALSE(pLayout.isNull());
        const OdDbViewportPtr pViewport = OdDbViewport::createObject();
        pViewport->setCenterPoint(OdGePoint3d(100, 80, 0));
        pViewport->setWidth(120);
        pViewport->setHeight(90);
        pViewport->setNumber(2);
        pViewport->setStatus(1);
        OdDbBlockTableRecord::cast(pLayout->getBlockTableRecordId().openObject(OdDb::kForWrite).get())
            ->appendOdDbEntity(pViewport.get());
        m_viewportHandle = pViewport->objectId().getHandle();
        // Through the viewport protocol, as the program's print set-up sets it.
        const OdDbAbstractViewportDataPtr pData = OdDbAbstractViewportData::cast(
            pViewport->isA()->getX(OdDbAbstractViewportData::desc()).get());
        ASSERT_FALSE(pData.isNull());
        pData->setCircleSides(pViewport.get(), 250);
        pLayout->setActiveViewportId(pViewport->objectId());
    }
    void TearDown() override
    {
        m_pDb.release();
        KitWithDxfFolder::TearDown();
    }

    static OdDbLayoutPtr layoutOf(OdDbDatabase* pDb)
    {
        return OdDbLayout::cast(pDb->findLayoutNamed(L"Layout1").openObject(OdDb::kForWrite).get());
    }

    QString save(OdDbDatabase* pDb, const char* name)
    {
        const QString file = path(name);
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(file));
        pDb->writeFile(pBuf.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
        return file;
    }

    // The file with the value of each group code of objects of type
    // passed through edit: the new value, or null to drop the group.
    // Gives how many such groups there were.
    static int editGroups(const QString& file, const char* type, int code,
                          const std::function<const char*(const QByteArray&)>& edit)
    {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return -1;
        const QList<QByteArray> lines = in.readAll().split('\n');
        in.close();
        QByteArray out;
        QByteArray current;
        int found = 0;
        for (int i = 0; i + 1 < lines.size(); i += 2) {
            const int groupCode = lines[i].trimmed().toInt();
            QByteArray value = lines[i + 1];
            if (groupCode == 0)
                current = value.trimmed();
            if (current == type && groupCode == code) {
                ++found;
                const char* pNew = edit(value.trimmed());
                if (!pNew)
                    continue;
                value = QByteArray(pNew) + (value.endsWith('\r') ? "\r" : "");
            }
            out += lines[i] + '\n' + value + '\n';
        }
        QFile rewritten(file);
        if (!rewritten.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return -1;
        rewritten.write(out);
        return found;
    }

    OdDbDatabasePtr m_pDb;
    OdDbHandle m_viewportHandle;
};

TEST_F(LayoutViewportDxf, ARoundTripKeepsTheCurrentViewportAndItsCircleSides)
{
    const OdDbDatabasePtr pRead = m_host.readFile(OdString(save(m_pDb.get(), "saved.dxf")));
    const OdDbObjectId viewportId = layoutOf(pRead.get())->activeViewportId();
    EXPECT_EQ(viewportId.getHandle(), m_viewportHandle);
    const OdDbViewportPtr pViewport = OdDbViewport::cast(viewportId.openObject().get());
    ASSERT_FALSE(pViewport.isNull()) << "the id names the viewport of the file";
    EXPECT_EQ(pViewport->circleSides(), 250);

    // Written from what the kit holds, not as read, they stay.
    layoutOf(pRead.get())->setActiveViewportId(viewportId);
    OdDbViewport::cast(viewportId.openObject(OdDb::kForWrite).get())->setWidth(121);
    const OdDbDatabasePtr pAgain = m_host.readFile(OdString(save(pRead.get(), "again.dxf")));
    const OdDbObjectId againId = layoutOf(pAgain.get())->activeViewportId();
    EXPECT_EQ(againId.getHandle(), m_viewportHandle);
    const OdDbViewportPtr pAgainViewport = OdDbViewport::cast(againId.openObject().get());
    ASSERT_FALSE(pAgainViewport.isNull());
    EXPECT_EQ(pAgainViewport->circleSides(), 250);
}

TEST_F(LayoutViewportDxf, AFileWithoutTheGroupsGivesTheDefaults)
{
    const QString file = save(m_pDb.get(), "old.dxf");
    ASSERT_EQ(editGroups(file, "LAYOUT", 331, [](const QByteArray&) { return nullptr; }), 1);
    ASSERT_GE(editGroups(file, "VIEWPORT", 72, [](const QByteArray&) { return nullptr; }), 1);
    const OdDbDatabasePtr pRead = m_host.readFile(OdString(file));
    EXPECT_TRUE(layoutOf(pRead.get())->activeViewportId().isNull());
    const OdDbViewportPtr pViewport =
        OdDbViewport::cast(OdDbObjectId(m_viewportHandle, pRead.get()).openObject().get());
    ASSERT_FALSE(pViewport.isNull());
    EXPECT_EQ(pViewport->circleSides(), 1000);
    EXPECT_EQ(OdDbViewport::createObject()->circleSides(), 1000) << "a new viewport's too";
}

TEST_F(LayoutViewportDxf, AHandleThatNamesNothingLeavesNoCurrentViewport)
{
    const QString file = save(m_pDb.get(), "dangling.dxf");
    ASSERT_EQ(editGroups(file, "LAYOUT", 331, [](const QByteArray&) { return "7FFF0"; }), 1);
    const OdDbDatabasePtr pRead = m_host.readFile(OdString(file));
    const OdDbLayoutPtr pLayout = layoutOf(pRead.get());
    ASSERT_FALSE(pLayout.isNull());
    EXPECT_TRUE(pLayout->activeViewportId().isNull());
    pLayout->setTabOrder(pLayout->getTabOrder());     // written from what the kit holds
    const OdDbDatabasePtr pAgain = m_host.readFile(OdString(save(pRead.get(), "again.dxf")));
    const OdDbLayoutPtr pAgainLayout = layoutOf(pAgain.get());
    ASSERT_FALSE(pAgainLayout.isNull());
    EXPECT_TRUE(pAgainLayout->activeViewportId().isNull());
}

// A sheet of a file with its print set-up, limits, base point and UCS,
// made by ezdxf ("make" <file>); or what differs between the sheet of two
// such files ("compare" <before> <after>), a line an attribute, then its
// tab order after.
const char kSheetScript[] = R"(
import sys, ezdxf
def layout(path):
    return ezdxf.readfile(path).layouts.get('Layout1').dxf_layout.dxf.all_existing_dxf_attribs()
if sys.argv[1] == 'make':
    doc = ezdxf.new('R2018')
    sheet = doc.layouts.get('Layout1')
    sheet.page_setup(size=(420, 297), margins=(10, 12, 14, 16), units='mm', offset=(5, 6),
                     rotation=1, scale=(1, 2), name='A3 sheet', device='DWG To PDF.pc3')
    d = sheet.dxf_layout.dxf
    d.limmin = (1, 2)
    d.limmax = (400, 280)
    d.insert_base = (3, 4, 5)
    d.elevation = 2.5
    d.ucs_origin = (7, 8, 9)
    d.ucs_xaxis = (0, 1, 0)
    d.ucs_yaxis = (-1, 0, 0)
    d.ucs_type = 1
    d.current_style_sheet = 'monochrome.ctb'
    doc.saveas(sys.argv[2])
else:
    before, after = layout(sys.argv[2]), layout(sys.argv[3])
    for key in sorted(set(before) | set(after)):
        if key != 'taborder' and repr(before.get(key)) != repr(after.get(key)):
            print(key, before.get(key), after.get(key))
    print('taborder', after.get('taborder'))
)";

using LayoutDxf = KitWithDxfFolder<>;

// A layout changed after it was read is written from what the kit holds of
// it, and still carries every group its file gave it, print settings and
// all.
TEST_F(LayoutDxf, AChangedLayoutKeepsWhatItsFileGaveIt)
{
    const QString input = path("sheet.dxf");
    const QString output = path("changed.dxf");
    QString made;
    ASSERT_EQ(TqRunPython({QStringLiteral("-c"), QString::fromUtf8(kSheetScript),
                           QStringLiteral("make"), input}, &made), 0)
        << made.toStdString();
    const OdDbDatabasePtr pDb = m_host.readFile(OdString(input));
    const OdDbLayoutPtr pLayout =
        OdDbLayout::cast(pDb->findLayoutNamed(L"Layout1").openObject(OdDb::kForWrite).get());
    ASSERT_FALSE(pLayout.isNull());
    pLayout->setTabOrder(3);
    {
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(output));
        pDb->writeFile(pBuf.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
    }

    QString differences;
    ASSERT_EQ(TqRunPython({QStringLiteral("-c"), QString::fromUtf8(kSheetScript),
                           QStringLiteral("compare"), input, output}, &differences), 0)
        << differences.toStdString();
    EXPECT_EQ(differences.trimmed(), QStringLiteral("taborder 3"));
}

} // namespace
