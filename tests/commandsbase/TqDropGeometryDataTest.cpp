#include <commandsbase/TqDropGeometryData.h>

#include <gtest/gtest.h>

#include <QMimeData>
#include <QUrl>

#include <memory>

// The registered data is a copy: it outlives the drag's own data, and a
// token finds it only until it is released.
TEST(TqDropGeometryDataTest, KeepsACopyUntilReleased)
{
    const int before = CTqDropGeometryData::Count();
    auto pDragged = std::make_unique<QMimeData>();
    pDragged->setText(QStringLiteral("._DROPGEOMETRY"));
    pDragged->setUrls({QUrl::fromLocalFile(QStringLiteral("/x/plan.dwg"))});
    pDragged->setData(QStringLiteral("application/x-plandrel-entities"), QByteArray("\x01\x02", 2));

    const QString token = CTqDropGeometryData::Register(pDragged.get());
    pDragged.reset();

    const QMimeData* pKept = CTqDropGeometryData::Find(token);
    ASSERT_NE(pKept, nullptr);
    EXPECT_EQ(pKept->text(), QStringLiteral("._DROPGEOMETRY"));
    EXPECT_EQ(pKept->urls(), QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/x/plan.dwg"))});
    EXPECT_EQ(pKept->data(QStringLiteral("application/x-plandrel-entities")),
              QByteArray("\x01\x02", 2));
    EXPECT_EQ(CTqDropGeometryData::Count(), before + 1);

    EXPECT_TRUE(CTqDropGeometryData::Release(token));
    EXPECT_EQ(CTqDropGeometryData::Find(token), nullptr);
    EXPECT_FALSE(CTqDropGeometryData::Release(token));
    EXPECT_EQ(CTqDropGeometryData::Count(), before);
}

// Tokens are never reused and are no address; what was never registered,
// an empty token and a null drag find nothing.
TEST(TqDropGeometryDataTest, TokensAreFreshAndUnknownOnesFindNothing)
{
    QMimeData data;
    QString first;
    {
        const CTqDropGeometryData::Scope scope(&data);
        first = scope.Token();
        EXPECT_NE(CTqDropGeometryData::Find(first), nullptr);
        EXPECT_NE(CTqDropGeometryData::Find(first), &data);
    }
    EXPECT_EQ(CTqDropGeometryData::Find(first), nullptr);

    const CTqDropGeometryData::Scope second(&data);
    EXPECT_NE(second.Token(), first);
    EXPECT_FALSE(second.Token().contains(QString::number(reinterpret_cast<quintptr>(&data), 16)));

    EXPECT_TRUE(CTqDropGeometryData::Register(nullptr).isEmpty());
    EXPECT_EQ(CTqDropGeometryData::Find(QString()), nullptr);
    EXPECT_EQ(CTqDropGeometryData::Find(QStringLiteral("1-0000000000000000")), nullptr);
}
