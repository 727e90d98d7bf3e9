#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>

// One group of an in-memory settings tree: its own values and its child
// groups, both ordered by plain code-unit order of their names. Names are
// compared exactly; the tree lowers them before they reach a node. A node
// owns its children and deletes them with itself.
class CTqSettingsTemporaryStorageNode
{
public:
    CTqSettingsTemporaryStorageNode() = default;
    CTqSettingsTemporaryStorageNode(const CTqSettingsTemporaryStorageNode&) = delete;
    CTqSettingsTemporaryStorageNode& operator=(const CTqSettingsTemporaryStorageNode&) = delete;

    // True when the node holds no value of its own; child groups do not count.
    bool isEmpty() const { return m_values.empty(); }
    // Appends every key below the node as a path under prefix: own keys
    // first, then each child's keys, depth first.
    void childKeys(const QString& prefix, QStringList& keys) const;
    // Appends the child groups' names; bOnlyWithValues: only those holding a
    // value of their own.
    void childGroups(QStringList& groups, bool bOnlyWithValues) const;
    bool hasGroup(const QString& name, bool bOnlyWithValues) const;
    // Deletes the child with everything below it; false for an empty name or
    // when there is no such child.
    bool removeGroup(const QString& name);
    bool contains(const QString& key) const { return m_values.count(key) != 0; }
    void remove(const QString& key);            // an empty key does nothing
    void clear();                               // values and child groups
    void setValue(const QString& key, const QVariant& value);   // an empty key does nothing
    QVariant value(const QString& key, const QVariant& defaultValue) const;
    // The child of that name, made empty when missing; null for an empty name.
    CTqSettingsTemporaryStorageNode* GetChild(const QString& name);

private:
    std::map<QString, std::unique_ptr<CTqSettingsTemporaryStorageNode>> m_children;
    std::map<QString, QVariant> m_values;
};
