#include "TqSettingsTemporaryStorageNode.h"

namespace {

QString joined(const QString& prefix, const QString& name)
{
    return prefix.isEmpty() ? name : prefix + QLatin1Char('/') + name;
}

} // namespace

void CTqSettingsTemporaryStorageNode::childKeys(const QString& prefix, QStringList& keys) const
{
    for (const auto& entry : m_values)
        keys.append(joined(prefix, entry.first));
    for (const auto& entry : m_children)
        entry.second->childKeys(joined(prefix, entry.first), keys);
}

void CTqSettingsTemporaryStorageNode::childGroups(QStringList& groups,
                                                  bool bOnlyWithValues) const
{
    for (const auto& entry : m_children) {
        if (!bOnlyWithValues || !entry.second->isEmpty())
            groups.append(entry.first);
    }
}

bool CTqSettingsTemporaryStorageNode::hasGroup(const QString& name, bool bOnlyWithValues) const
{
    const auto found = m_children.find(name);
    if (found == m_children.end())
        return false;
    return !bOnlyWithValues || !found->second->isEmpty();
}

bool CTqSettingsTemporaryStorageNode::removeGroup(const QString& name)
{
    if (name.isEmpty())
        return false;
    return m_children.erase(name) != 0;
}

void CTqSettingsTemporaryStorageNode::remove(const QString& key)
{
    if (!key.isEmpty())
        m_values.erase(key);
}

void CTqSettingsTemporaryStorageNode::clear()
{
    m_values.clear();
    m_children.clear();
}

void CTqSettingsTemporaryStorageNode::setValue(const QString& key, const QVariant& value)
{
    if (!key.isEmpty())
        m_values[key] = value;
}

QVariant CTqSettingsTemporaryStorageNode::value(const QString& key,
                                                const QVariant& defaultValue) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? defaultValue : found->second;
}

CTqSettingsTemporaryStorageNode* CTqSettingsTemporaryStorageNode::GetChild(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    std::unique_ptr<CTqSettingsTemporaryStorageNode>& child = m_children[name];
    if (!child)
        child = std::make_unique<CTqSettingsTemporaryStorageNode>();
    return child.get();
}
