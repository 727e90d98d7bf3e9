#include "support/TqBuiltInCommandsFixture.h"
#include "support/TqFakeFileLocationsProfiles.h"

#include <documents/TqDatabaseImpl.h>
#include <documents/TqDocumentImpl.h>
#include <documents/TqDocumentManagerImpl.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdWrFileBuf.h>

#include <QFileInfo>

namespace {

// The file commands registered, with a profile whose default template a
// test sets; file dialogs answer from the fake hub, so a question shows.
class TqSmartNewCommandTest : public TqBuiltInCommandsFixture
{
protected:
    void SetUp() override
    {
        TqBuiltInCommandsFixture::SetUp();
        m_hub.m_pProfileManager = &m_profiles;
    }
    void TearDown() override
    {
        m_hub.m_pProfileManager = nullptr;
        TqBuiltInCommandsFixture::TearDown();
    }

    // A template drawing in the test's folder: a new drawing with one line,
    // written as DXF. The drawing it was made in stays open.
    QString MakeTemplate()
    {
        OdDbDatabase* pDb = DatabaseOf(NewDrawing());
        const OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setStartPoint(OdGePoint3d(1.0, 2.0, 0.0));
        pLine->setEndPoint(OdGePoint3d(7.0, 5.0, 0.0));
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get())
            ->appendOdDbEntity(pLine.get());
        const QString path = Path("template.dxf");
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(path));
        pDb->writeFile(pBuf.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
        pBuf.release();
        return QFileInfo(path).isFile() ? path : QString();
    }

    CTqFakeFileLocationsProfiles m_profiles;
};

const wchar_t* const kCommands[] = {L"_SMARTNEW\n", L"SMARTNEW\n", L"TB_NEW\n"};

} // namespace

// Each name makes a new drawing from the profile's default template and
// asks nothing.
TEST_F(TqSmartNewCommandTest, EachNameMakesADrawingFromTheDefaultTemplate)
{
    const QString templatePath = MakeTemplate();
    ASSERT_FALSE(templatePath.isEmpty());
    m_profiles.Files().SetSmartNewTemplateFile(CTqString(templatePath));
    for (const wchar_t* command : kCommands) {
        SCOPED_TRACE(QString::fromWCharArray(command).trimmed().toStdString());
        const unsigned short before = m_pManager->GetDocumentCount();
        CTqDocument* pBefore = m_pManager->GetActiveDocument();
        Run(pBefore, command);
        ASSERT_EQ(m_pManager->GetDocumentCount(), before + 1);
        CTqDocument* pNew = m_pManager->GetActiveDocument();
        ASSERT_NE(pNew, pBefore);
        const std::vector<OdDbEntityPtr> entities = ModelEntities(DatabaseOf(pNew));
        ASSERT_EQ(entities.size(), 1u) << "the template's line";
        EXPECT_EQ(OdDbLine::cast(entities.front().get())->endPoint(), OdGePoint3d(7.0, 5.0, 0.0));
        EXPECT_FALSE(static_cast<CTqDatabaseImpl*>(DatabaseOf(pNew))->IsTitled())
            << "a new drawing, not the template opened";
    }
    EXPECT_TRUE(m_hub.m_fileDialogs.empty());
}

// With no template set, or none to be had (no profile, a file that is gone),
// the command still makes the drawing of no template without a question;
// the first row runs with no drawing open.
TEST_F(TqSmartNewCommandTest, WithoutATemplateItMakesTheDrawingOfNoTemplate)
{
    const struct
    {
        const char* why;
        bool bProfile;
        const char* templateName;
    } rows[] = {
        {"no template set", true, nullptr},
        {"the template file is gone", true, "missing.dxf"},
        {"no profile", false, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        m_profiles.Files().SetSmartNewTemplateFile(
            CTqString(row.templateName ? Path(row.templateName) : QString()));
        m_hub.m_pProfileManager = row.bProfile ? &m_profiles : nullptr;
        const unsigned short before = m_pManager->GetDocumentCount();
        Run(m_pManager->GetActiveDocument(), L"TB_NEW\n");
        ASSERT_EQ(m_pManager->GetDocumentCount(), before + 1);
        EXPECT_TRUE(ModelEntities(DatabaseOf(m_pManager->GetActiveDocument())).empty());
    }
    EXPECT_TRUE(m_hub.m_fileDialogs.empty());
}
