#include "support/TqPrinters.h"

#include <settings/TqSettingsTemporaryStorage.h>

#include <gtest/gtest.h>

TEST(CTqSettingsTemporaryStorage, NormalisesKeys)
{
    struct Row
    {
        const char* key;
        const char* normalised;
    };
    const Row rows[] = {
        {"Group\\Sub\\KEY", "group/sub/key"},
        {"//a/b//", "a/b"},
        {"\\\\a\\", "a"},
        {"a//b", "a//b"},   // inner slashes stay; empty parts are skipped later
        {" Mixed Case ", " mixed case "},
        {"ÄÖÜ/Straße", "äöü/straße"},
        {"///", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(CTqSettingsTemporaryStorage::processKey(QString::fromUtf8(row.key)),
                  QString::fromUtf8(row.normalised));
    }
}

TEST(CTqSettingsTemporaryStorage, SpellingsOfOneKeyReachOneValue)
{
    CTqSettingsTemporaryStorage tree;
    tree.setValue(QStringLiteral("Group\\Sub\\KEY"), 7);
    for (const char* spelling : {"group/sub/key", "/GROUP/sub/Key/", "group//sub///key"}) {
        SCOPED_TRACE(spelling);
        EXPECT_TRUE(tree.contains(QString::fromLatin1(spelling)));
        EXPECT_EQ(tree.value(QString::fromLatin1(spelling)), QVariant(7));
    }
    EXPECT_EQ(tree.allKeys(), QStringList{QStringLiteral("group/sub/key")});

    tree.setValue(QStringLiteral("GROUP/SUB/KEY"), 8);   // replaces, adds nothing
    EXPECT_EQ(tree.allKeys().size(), 1);
    EXPECT_EQ(tree.value(QStringLiteral("group/sub/key")), QVariant(8));

    tree.setValue(QStringLiteral("//"), 1);   // no name: nothing stored
    EXPECT_EQ(tree.allKeys().size(), 1);
    EXPECT_FALSE(tree.contains(QString()));
}

TEST(CTqSettingsTemporaryStorage, OneBeginGroupIsOneLevel)
{
    CTqSettingsTemporaryStorage tree;
    tree.endGroup();   // none open: nothing happens
    EXPECT_EQ(tree.group(), QString());

    tree.beginGroup(QStringLiteral("outer"));
    tree.beginGroup(QStringLiteral("A\\b/C"));
    EXPECT_EQ(tree.group(), QStringLiteral("a/b/c/"));
    tree.setValue(QStringLiteral("deep"), 1);
    tree.endGroup();
    EXPECT_EQ(tree.group(), QStringLiteral("outer/"));
    tree.setValue(QStringLiteral("shallow"), 2);

    // A prefix that normalises to nothing opens nothing, so the endGroup
    // after it closes "outer".
    tree.beginGroup(QStringLiteral("//"));
    tree.beginGroup(QString());
    tree.endGroup();
    EXPECT_EQ(tree.group(), QString());
    tree.setValue(QStringLiteral("top"), 3);

    EXPECT_EQ(tree.allKeys(), (QStringList{QStringLiteral("top"), QStringLiteral("outer/shallow"),
                                           QStringLiteral("outer/a/b/c/deep")}));
}

TEST(CTqSettingsTemporaryStorage, LookupsLeaveEmptyGroupsBehind)
{
    CTqSettingsTemporaryStorage tree;
    tree.setValue(QStringLiteral("kept"), 1);
    EXPECT_EQ(tree.value(QStringLiteral("missing/sub/key"), 42), QVariant(42));
    EXPECT_FALSE(tree.contains(QStringLiteral("other/key")));
    tree.remove(QStringLiteral("third/key"));

    EXPECT_TRUE(tree.hasGroup(QStringLiteral("missing")));
    EXPECT_TRUE(tree.hasGroup(QStringLiteral("missing/sub")));
    EXPECT_TRUE(tree.hasGroup(QStringLiteral("other")));
    EXPECT_TRUE(tree.hasGroup(QStringLiteral("third")));
    EXPECT_EQ(tree.childGroups(), (QStringList{QStringLiteral("missing"), QStringLiteral("other"),
                                               QStringLiteral("third")}));
    EXPECT_EQ(tree.allKeys(), QStringList{QStringLiteral("kept")});
}

TEST(CTqSettingsTemporaryStorage, RemoveErasesValuesAndRemoveGroupErasesGroups)
{
    CTqSettingsTemporaryStorage tree;
    tree.setValue(QStringLiteral("g/a"), 1);
    tree.setValue(QStringLiteral("g/sub/b"), 2);
    tree.setValue(QStringLiteral("other"), 3);

    tree.remove(QStringLiteral("g"));   // names a group, holds no value
    EXPECT_EQ(tree.allKeys().size(), 3);
    EXPECT_FALSE(tree.removeGroup(QStringLiteral("nothing")));
    EXPECT_FALSE(tree.removeGroup(QString()));
    EXPECT_TRUE(tree.removeGroup(QStringLiteral("G/SUB")));
    EXPECT_EQ(tree.allKeys(), (QStringList{QStringLiteral("other"), QStringLiteral("g/a")}));
    EXPECT_TRUE(tree.removeGroup(QStringLiteral("g")));
    EXPECT_FALSE(tree.hasGroup(QStringLiteral("g")));
    EXPECT_EQ(tree.allKeys(), QStringList{QStringLiteral("other")});

    // An empty key clears the open group: values and child groups alike.
    tree.setValue(QStringLiteral("h/v"), 1);
    tree.setValue(QStringLiteral("h/child/w"), 2);
    tree.beginGroup(QStringLiteral("h"));
    tree.remove(QString());
    EXPECT_TRUE(tree.childKeys().isEmpty());
    EXPECT_TRUE(tree.childGroups().isEmpty());
    tree.endGroup();
    EXPECT_EQ(tree.allKeys(), QStringList{QStringLiteral("other")});
}

TEST(CTqSettingsTemporaryStorage, ListsKeysInTreeOrder)
{
    CTqSettingsTemporaryStorage tree;
    tree.setValue(QStringLiteral("g/z/w"), 1);
    tree.setValue(QStringLiteral("g/y"), 2);
    tree.setValue(QStringLiteral("g/x"), 3);
    tree.beginGroup(QStringLiteral("g"));
    EXPECT_EQ(tree.childKeys(), (QStringList{QStringLiteral("x"), QStringLiteral("y"),
                                             QStringLiteral("z/w")}));
    EXPECT_EQ(tree.allKeys().size(), 3);   // from the root, whatever is open
    tree.endGroup();

    // Plain code-unit order: a blank before digits, numbers sorted as text.
    CTqSettingsTemporaryStorage numbered;
    for (const char* key : {"key2", "key10", "key1", "key 0"})
        numbered.setValue(QString::fromLatin1(key), 0);
    EXPECT_EQ(numbered.childKeys(),
              (QStringList{QStringLiteral("key 0"), QStringLiteral("key1"),
                           QStringLiteral("key10"), QStringLiteral("key2")}));
}

TEST(CTqSettingsTemporaryStorage, HasGroupWithTheFlagNeedsOwnValues)
{
    CTqSettingsTemporaryStorage tree;
    tree.setValue(QStringLiteral("parent/child/key"), 1);
    EXPECT_TRUE(tree.hasGroup(QStringLiteral("parent"), false));
    EXPECT_FALSE(tree.hasGroup(QStringLiteral("parent"), true));
    EXPECT_TRUE(tree.hasGroup(QStringLiteral("PARENT/Child"), true));
    // The name is only lowered: "\" is no separator here.
    EXPECT_FALSE(tree.hasGroup(QStringLiteral("parent\\child")));
}

TEST(CTqSettingsTemporaryStorage, ClearKeepsOpenGroupsUsable)
{
    CTqSettingsTemporaryStorage tree;
    tree.setValue(QStringLiteral("a/b/old"), 1);
    tree.beginGroup(QStringLiteral("a/b"));
    tree.clear();
    EXPECT_EQ(tree.group(), QStringLiteral("a/b/"));
    tree.setValue(QStringLiteral("new"), 2);
    tree.endGroup();
    EXPECT_EQ(tree.allKeys(), QStringList{QStringLiteral("a/b/new")});
}

// A value within a group is the value the group opened and closed around it
// reaches, the same holds for whether it is there and for the group's
// children, and the groups open before stay open.
TEST(CTqSettingsTemporaryStorage, AValueWithinAGroupIsTheOneOpeningTheGroupReaches)
{
    struct Row
    {
        const char* group;
        const char* key;
    };
    const Row rows[] = {
        {"Files", "Menu"},     {"files\\sub", "KEY"}, {"//a//b//", "c/d"},
        {"", "top"},           {"/", "slashed"},      {"g", "x//y"},
        {"g", ""},             {"g", "//"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.group) + " | " + row.key);
        CTqSettingsTemporaryStorage opened;
        CTqSettingsTemporaryStorage direct;
        for (CTqSettingsTemporaryStorage* pStorage : {&opened, &direct})
            pStorage->beginGroup(QStringLiteral("outer"));

        const QString group = QString::fromUtf8(row.group);
        const QString key = QString::fromUtf8(row.key);
        opened.beginGroup(group);
        opened.setValue(key, 7);
        const QVariant read = opened.value(key);
        const bool bContained = opened.contains(key);
        const QStringList childGroups = opened.childGroups();
        const QStringList childKeys = opened.childKeys();
        if (!opened.group().isEmpty() && opened.group() != QStringLiteral("outer/"))
            opened.endGroup();
        direct.setValueIn(group, key, 7);

        EXPECT_EQ(direct.valueIn(group, key), read);
        EXPECT_EQ(direct.containsIn(group, key), bContained);
        EXPECT_EQ(direct.childGroupsIn(group), childGroups);
        EXPECT_EQ(direct.childKeysIn(group), childKeys);
        EXPECT_EQ(direct.group(), QStringLiteral("outer/"));
        direct.endGroup();
        opened.endGroup();
        EXPECT_EQ(direct.allKeys(), opened.allKeys());
    }
}
