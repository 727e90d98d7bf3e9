#include "support/TqPrinters.h"

#include <settings/TqSystemFilesImpl.h>
#include <settings/TqUserVersions.h>

#include <kernel/TqUtils.h>

#include <QFileInfo>

#include <gtest/gtest.h>

// This executable runs with "TQ_HALVORNE_APPDATA_DIR" set to
// TQ_TEST_OVERRIDE_DIR before it starts, as a harness starts the program.
// The folder is never created, so a test can see that nothing made it.

namespace {

const QString kOverride = QStringLiteral(TQ_TEST_OVERRIDE_DIR);

class UserDataOverride : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(qEnvironmentVariable("TQ_HALVORNE_APPDATA_DIR"), kOverride)
            << "run through ctest, which sets TQ_HALVORNE_APPDATA_DIR for this executable";
        CTqUserVersions::SetCurrent(CTqString(QStringLiteral("19.1.1")));
        CTqUserVersions::SetPrevious(CTqString(QStringLiteral("18.2.0")));
    }
    void TearDown() override
    {
        CTqUserVersions::Reset();
        CTqSystemFilesImpl::ClearSystemPaths();
    }
};

} // namespace

TEST_F(UserDataOverride, IsBothRootAndVersionFolderVerbatimWhateverTheFlags)
{
    for (int flags = 0; flags < 8; ++flags) {
        SCOPED_TRACE(flags);
        EXPECT_EQ(CTqSystemFilesImpl::GetPath(CTqSystemFilesImpl::UserData,
                                              CTqSystemFilesImpl::PathOptions(QFlag(flags))),
                  CTqString(kOverride));
    }
    EXPECT_FALSE(QFileInfo::exists(kOverride)) << "nothing is created";
    EXPECT_EQ(CTqSystemFilesImpl::GetPath(static_cast<CTqSystemFilesImpl::_PathType>(1),
                                          CTqSystemFilesImpl::WithVersion
                                              | CTqSystemFilesImpl::CreateMissing),
              CTqString());
}

TEST_F(UserDataOverride, IsReadOnceAtStart)
{
    qputenv("TQ_HALVORNE_APPDATA_DIR", "/elsewhere");
    const CTqString path = CTqSystemFilesImpl::GetPath(
        CTqSystemFilesImpl::UserData, CTqSystemFilesImpl::WithVersion | CTqSystemFilesImpl::CreateMissing);
    qputenv("TQ_HALVORNE_APPDATA_DIR", kOverride.toLocal8Bit());
    EXPECT_EQ(path, CTqString(kOverride));
}

TEST_F(UserDataOverride, IsTheFolderOfTheDataToken)
{
    // The override lies below the build's tests/ folder, which is the
    // application's parent here and would be folded first.
    struct RestoreApplicationFolder
    {
        ~RestoreApplicationFolder() { SetApplicationDirPath(QString()); }
    } restore;
    SetApplicationDirPath(QStringLiteral("/opt/plandrel/bin"));

    const CTqSystemFilesImpl files;
    CTqString path(QStringLiteral("%TQ_APPDATA_PATH%Support"));
    CTqSystemFilesImpl::ConvertToFullPath(path);
    EXPECT_EQ(path, CTqString(kOverride + QStringLiteral("Support")));
    CTqSystemFilesImpl::ConvertFromFullPath(path);
    EXPECT_EQ(path, CTqString(QStringLiteral("%TQ_APPDATA_PATH%Support")));
    EXPECT_EQ(files.GetUserDataPath(), CTqString(kOverride));
}
