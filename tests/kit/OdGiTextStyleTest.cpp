#include "OdRxKitTestSupport.h"
#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include <kit/OdDbLayerTable.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbTextStyleTableRecord.h>
#include <kit/OdError.h>
#include <kit/OdGiTextStyle.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// A drawing whose host finds fonts in one support folder holding
// romans.shx, simplex.shx (the default alternate font) and bigfont.shx.
class TextStyleTest : public KitWithDrawing<>
{
protected:
    void SetUp() override
    {
        KitWithDrawing<>::SetUp();
        ASSERT_TRUE(m_root.isValid());
        for (const char* name : {"romans.shx", "simplex.shx", "bigfont.shx"}) {
            QFile file(m_root.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        m_host.setSupportFolders({OdString(m_root.path())});
    }

    OdDbObjectId addStyle(const OdChar* name, const OdChar* font, OdInt16 flags = 0)
    {
        const OdDbTextStyleTableRecordPtr pStyle = OdDbTextStyleTableRecord::createObject();
        pStyle->setName(name);
        pStyle->setFileName(font);
        pStyle->setFlags(flags);
        const OdDbSymbolTablePtr pTable =
            OdDbSymbolTable::cast(m_pDb->getTextStyleTableId().openObject().get());
        return pTable->add(pStyle.get());
    }

    TestFolder m_root;
};

} // namespace

TEST_F(TextStyleTest, ConversionCopiesTheRecordUnloaded)
{
    const OdDbObjectId id = addStyle(L"Notes", L"romans.shx", 1 | 4);
    const OdDbTextStyleTableRecordPtr pStyle =
        OdDbTextStyleTableRecord::cast(id.openObject().get());
    pStyle->setBigFontFileName(L"bigfont.shx");
    pStyle->setTextSize(2.5);
    pStyle->setXScale(0.8);
    pStyle->setObliquingAngle(0.25);
    pStyle->setTextGenerationFlags(2);

    OdGiTextStyle style;
    style.setStyleName(L"left over");
    giFromDbTextStyle(id, style);
    EXPECT_EQ(style.styleName(), OdString(L"Notes"));
    EXPECT_EQ(style.fileName(), OdString(L"romans.shx"));
    EXPECT_EQ(style.bigFontFileName(), OdString(L"bigfont.shx"));
    EXPECT_DOUBLE_EQ(style.textSize(), 2.5);
    EXPECT_DOUBLE_EQ(style.xScale(), 0.8);
    EXPECT_DOUBLE_EQ(style.obliquingAngle(), 0.25);
    EXPECT_TRUE(style.isShape());
    EXPECT_TRUE(style.isVertical());
    EXPECT_TRUE(style.isBackward());
    EXPECT_FALSE(style.isUpsideDown());
    EXPECT_FALSE(style.isLoaded());
}

TEST_F(TextStyleTest, ConversionRefusesWhatIsNoTextStyle)
{
    OdGiTextStyle style;
    try {
        giFromDbTextStyle(OdDbObjectId(), style);
        ADD_FAILURE() << "a null id converts";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eNullObjectId);
    }
    try {
        giFromDbTextStyle(m_pDb->getLayerTableId(), style);
        ADD_FAILURE() << "the layer table converts";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eNotThatKindOfClass);
    }
}

TEST_F(TextStyleTest, LoadingFindsTheFontItsSubstituteOrNothing)
{
    struct Case
    {
        const char* why;
        const OdChar* font;
        bool shape;
        const OdChar* alternate;
        OdGiTextStyle::FontState state;
        OdString loaded;
    };
    const Case cases[] = {
        {"the style's own font", L"romans.shx", false, L"simplex.shx", OdGiTextStyle::kFontFound,
         L"romans.shx"},
        {"a name without extension", L"romans", false, L"simplex.shx", OdGiTextStyle::kFontFound,
         L"romans.shx"},
        {"missing: the alternate font", L"gone.shx", false, L"simplex.shx",
         OdGiTextStyle::kFontSubstituted, L"simplex.shx"},
        {"missing, alternate missing too", L"gone.shx", false, L"lost.shx",
         OdGiTextStyle::kFontMissing, OdString()},
        {"a missing shape file has no substitute", L"gone.shx", true, L"simplex.shx",
         OdGiTextStyle::kFontMissing, OdString()},
        {"TrueType: by its face", L"arial.TTF", false, L"simplex.shx", OdGiTextStyle::kFontByFace,
         OdString()},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        m_host.setFONTALT(row.alternate);
        OdGiTextStyle style;
        style.setFileName(row.font);
        style.setShape(row.shape);
        style.loadStyleRec(m_pDb.get());
        EXPECT_EQ(style.fontState(), row.state);
        EXPECT_EQ(style.loadedFontFile(), row.loaded);
    }
}

TEST_F(TextStyleTest, LoadingNeedsADrawingAndAChangedFontUnloads)
{
    OdGiTextStyle style;
    giFromDbTextStyle(addStyle(L"Notes", L"romans.shx"), style);
    style.setBigFontFileName(L"bigfont.shx");
    try {
        style.loadStyleRec(nullptr);
        ADD_FAILURE() << "loads without a drawing";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eNoDatabase);
    }
    EXPECT_FALSE(style.isLoaded());

    style.loadStyleRec(m_pDb.get());
    EXPECT_EQ(style.fontState(), OdGiTextStyle::kFontFound);
    EXPECT_EQ(style.loadedBigFontFile(), OdString(L"bigfont.shx"));

    style.setFileName(L"simplex.shx");
    EXPECT_FALSE(style.isLoaded());
    EXPECT_TRUE(style.loadedFontFile().isEmpty());
}
