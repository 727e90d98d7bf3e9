#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include <commandsbase/TqScaleList.h>

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ScaleList : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    void writeFile(const QString& name, const QByteArray& content) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    TestFolder m_dir;
};

TEST_F(ScaleList, DefaultHoldsMetricAndImperialScales)
{
    const std::vector<CTqScaleList::CTqScale> scales = CTqScaleList().Scales();
    const auto find = [&](const QString& name) {
        return std::find_if(scales.begin(), scales.end(),
                            [&](const CTqScaleList::CTqScale& s) { return s.name == name; });
    };
    const auto metric = find(QStringLiteral("1:50"));
    ASSERT_NE(metric, scales.end());
    EXPECT_EQ(metric->paperUnits, 1.0);
    EXPECT_EQ(metric->drawingUnits, 50.0);
    const auto imperial = find(QStringLiteral("1/4\" = 1'-0\""));
    ASSERT_NE(imperial, scales.end());
    EXPECT_EQ(imperial->paperUnits, 0.25);
    EXPECT_EQ(imperial->drawingUnits, 12.0);
}

TEST_F(ScaleList, WrittenListReadsBackUnchangedIntoAMissingFolder)
{
    CTqScaleList written;
    std::vector<CTqScaleList::CTqScale> scales = written.Scales();
    scales.push_back({QStringLiteral("1:3 & <odd> \"name\""), 1.0 / 3, 1});
    written.SetScales(scales);
    const QString file = path(QStringLiteral("Support/deeper/scalelist.xml"));

    ASSERT_TRUE(written.SaveScaleList(file)) << written.LastError().toStdString();

    CTqScaleList read;
    read.SetScales({});
    ASSERT_TRUE(read.LoadScaleList(file)) << read.LastError().toStdString();
    EXPECT_EQ(read.Scales(), scales);
}

TEST_F(ScaleList, UnreadableFilesAreRefusedAndLeaveTheListAlone)
{
    writeFile(QStringLiteral("other.xml"), "<Settings><Scale name=\"1:1\"/></Settings>");
    writeFile(QStringLiteral("broken.xml"), "<ScaleList><Scale name=\"1:1\" paperUnits=\"1\"");
    writeFile(QStringLiteral("zero.xml"),
              "<ScaleList><Scale name=\"1:0\" paperUnits=\"1\" drawingUnits=\"0\"/></ScaleList>");
    writeFile(QStringLiteral("nameless.xml"),
              "<ScaleList><Scale paperUnits=\"1\" drawingUnits=\"2\"/></ScaleList>");
    for (const char* name : {"missing.xml", "other.xml", "broken.xml", "zero.xml",
                             "nameless.xml"}) {
        SCOPED_TRACE(name);
        CTqScaleList list;
        EXPECT_FALSE(list.LoadScaleList(path(QString::fromLatin1(name))));
        EXPECT_FALSE(list.LastError().isEmpty());
        EXPECT_EQ(list.Scales(), CTqScaleList::DefaultScales());
    }
}

TEST_F(ScaleList, SavingWhereNoFolderCanBeMadeFails)
{
    writeFile(QStringLiteral("plain"), "a file, not a folder");
    CTqScaleList list;
    EXPECT_FALSE(list.SaveScaleList(path(QStringLiteral("plain/scalelist.xml"))));
    EXPECT_FALSE(list.LastError().isEmpty());
    EXPECT_FALSE(list.SaveScaleList(QString()));
}

} // namespace
