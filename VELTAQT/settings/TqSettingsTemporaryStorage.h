#pragma once

#include <kit/TqExport.h>

#include "TqSettingsTemporaryStorageNode.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// The content of one settings file in memory: a tree of groups speaking a
// small part of QSettings' vocabulary. Names are case-insensitive (kept in
// lower case), "\" and "/" both separate groups, and one beginGroup is
// always undone by one endGroup, whatever the number of parts it opened.
// Looking a key up creates the groups on its way as empty nodes.
class TQ_EXPORT CTqSettingsTemporaryStorage
{
public:
    CTqSettingsTemporaryStorage() = default;
    CTqSettingsTemporaryStorage(const CTqSettingsTemporaryStorage&) = delete;
    CTqSettingsTemporaryStorage& operator=(const CTqSettingsTemporaryStorage&) = delete;

    // Lowered, "\" turned into "/", leading and trailing "/" removed.
    static QString processKey(const QString& key);

    // Opens the group relative to the current one as one level; a prefix
    // that normalises to nothing opens nothing.
    void beginGroup(const QString& prefix);
    void endGroup();                        // nothing when no group is open
    QString group() const;                  // the last opened path, ending with "/"

    // Replaces what the key held without comparing: QVariant compares
    // decimals with a tolerance, and a small change would look like none.
    void setValue(const QString& key, const QVariant& value);
    QVariant value(const QString& key, const QVariant& defaultValue = QVariant());
    bool contains(const QString& key);
    // The same within group, as between beginGroup(group) and endGroup().
    void setValueIn(const QString& group, const QString& key, const QVariant& value);
    QVariant valueIn(const QString& group, const QString& key,
                     const QVariant& defaultValue = QVariant());
    bool containsIn(const QString& group, const QString& key);
    QStringList childGroupsIn(const QString& group);
    QStringList childKeysIn(const QString& group);
    // An empty key clears the current group; otherwise erases the value
    // only, never a group of the same name.
    void remove(const QString& key);
    // The name is only lowered. bOnlyWithValues: the group must hold a value
    // of its own.
    bool hasGroup(const QString& name, bool bOnlyWithValues = false);
    bool removeGroup(const QString& name);
    QStringList childGroups() const;        // of the current group, empty ones included
    QStringList childKeys() const;          // every key below the current group
    QStringList allKeys() const;            // every key of the tree from the root
    // Empties the tree. Open groups stay open: they are made again, empty.
    void clear();

private:
    CTqSettingsTemporaryStorageNode* GetNode() const;
    // The node of group below the current one, made as opening it would.
    CTqSettingsTemporaryStorageNode* GetNodeIn(const QString& group);
    // On a normalised key: opens the group before the last "/" and leaves
    // the last part in key; false (nothing opened) when there is no "/".
    bool beginGroupFromKey(QString& key);
    // The keyed operations' frame: normalise (a key that normalises to
    // nothing gives noKeyResult), find the node of the group and of the
    // key's own groups below the current group, act on it with the key's
    // last part.
    template <typename Result, typename Action>
    Result onKey(const QString& group, const QString& key, Result noKeyResult, Action action);

    QStringList m_groupStack;                                // one entry per beginGroup
    std::vector<CTqSettingsTemporaryStorageNode*> m_nodeStack;   // in step; not owned
    CTqSettingsTemporaryStorageNode m_root;
};
