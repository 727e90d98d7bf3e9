#include "TqSettingsTemporaryStorage.h"

#include <QVector>

namespace {

constexpr QChar kSeparator = QLatin1Char('/');

} // namespace

QString CTqSettingsTemporaryStorage::processKey(const QString& key)
{
    QString result = key.toLower();
    result.replace(QLatin1Char('\\'), kSeparator);
    int first = 0;
    while (first < result.size() && result.at(first) == kSeparator)
        ++first;
    int last = result.size();
    while (last > first && result.at(last - 1) == kSeparator)
        --last;
    return result.mid(first, last - first);
}

CTqSettingsTemporaryStorageNode* CTqSettingsTemporaryStorage::GetNode() const
{
    if (m_nodeStack.empty())
        return const_cast<CTqSettingsTemporaryStorageNode*>(&m_root);
    return m_nodeStack.back();
}

void CTqSettingsTemporaryStorage::beginGroup(const QString& prefix)
{
    const QString normalised = processKey(prefix);
    const QVector<QStringRef> parts = normalised.splitRef(kSeparator);
    bool bFirst = true;
    for (const QStringRef& part : parts) {
        if (part.isEmpty())
            continue;
        const QString name = part.toString();
        if (bFirst) {
            CTqSettingsTemporaryStorageNode* pChild = GetNode()->GetChild(name);
            m_groupStack.append(name + kSeparator);
            m_nodeStack.push_back(pChild);
            bFirst = false;
        } else {
            m_groupStack.last() += name + kSeparator;
            m_nodeStack.back() = m_nodeStack.back()->GetChild(name);
        }
    }
}

void CTqSettingsTemporaryStorage::endGroup()
{
    if (m_groupStack.isEmpty())
        return;
    m_groupStack.removeLast();
    m_nodeStack.pop_back();
}

QString CTqSettingsTemporaryStorage::group() const
{
    return m_groupStack.isEmpty() ? QString() : m_groupStack.last();
}

bool CTqSettingsTemporaryStorage::beginGroupFromKey(QString& key)
{
    const int slash = key.lastIndexOf(kSeparator);
    if (slash < 0)
        return false;
    const int depth = m_groupStack.size();
    beginGroup(key.left(slash));
    key = key.mid(slash + 1);
    // Only a level really opened may be closed again: a group part made of
    // slashes alone opens nothing, and closing then would close the caller's.
    return m_groupStack.size() > depth;
}

namespace {

// Walks the groups of a normalised path from pNode, making missing ones as
// opening them would. With pLastStart the last part is a key's name: it is
// not walked, and where it starts is told.
CTqSettingsTemporaryStorageNode* walk(CTqSettingsTemporaryStorageNode* pNode, const QString& path,
                                      int* pLastStart)
{
    int start = 0;
    for (int slash = path.indexOf(kSeparator); slash >= 0; slash = path.indexOf(kSeparator, start)) {
        if (slash > start)
            pNode = pNode->GetChild(path.mid(start, slash - start));
        start = slash + 1;
    }
    if (pLastStart) {
        *pLastStart = start;
    } else if (start < path.size()) {
        pNode = pNode->GetChild(path.mid(start));
    }
    return pNode;
}

} // namespace

CTqSettingsTemporaryStorageNode* CTqSettingsTemporaryStorage::GetNodeIn(const QString& group)
{
    // The groups walked from the current one as opening them would, without
    // the bookkeeping of open groups that would only be undone.
    CTqSettingsTemporaryStorageNode* pNode = GetNode();
    if (!group.isEmpty())
        pNode = walk(pNode, processKey(group), nullptr);
    return pNode;
}

template <typename Result, typename Action>
Result CTqSettingsTemporaryStorage::onKey(const QString& group, const QString& key,
                                          Result noKeyResult, Action action)
{
    const QString name = processKey(key);
    if (name.isEmpty())
        return noKeyResult;
    int last = 0;
    CTqSettingsTemporaryStorageNode* pNode = walk(GetNodeIn(group), name, &last);
    return action(*pNode, name.mid(last));
}

void CTqSettingsTemporaryStorage::setValue(const QString& key, const QVariant& value)
{
    setValueIn(QString(), key, value);
}

void CTqSettingsTemporaryStorage::setValueIn(const QString& group, const QString& key,
                                             const QVariant& value)
{
    onKey(group, key, false,
          [&value](CTqSettingsTemporaryStorageNode& node, const QString& name) {
              node.setValue(name, value);
              return true;
          });
}

QVariant CTqSettingsTemporaryStorage::value(const QString& key, const QVariant& defaultValue)
{
    return valueIn(QString(), key, defaultValue);
}

QVariant CTqSettingsTemporaryStorage::valueIn(const QString& group, const QString& key,
                                              const QVariant& defaultValue)
{
    return onKey(group, key, defaultValue,
                 [&defaultValue](CTqSettingsTemporaryStorageNode& node, const QString& name) {
                     return node.value(name, defaultValue);
                 });
}

bool CTqSettingsTemporaryStorage::contains(const QString& key)
{
    return containsIn(QString(), key);
}

bool CTqSettingsTemporaryStorage::containsIn(const QString& group, const QString& key)
{
    return onKey(group, key, false, [](CTqSettingsTemporaryStorageNode& node, const QString& name) {
        return node.contains(name);
    });
}

QStringList CTqSettingsTemporaryStorage::childGroupsIn(const QString& group)
{
    QStringList groups;
    GetNodeIn(group)->childGroups(groups, false);
    return groups;
}

QStringList CTqSettingsTemporaryStorage::childKeysIn(const QString& group)
{
    QStringList keys;
    GetNodeIn(group)->childKeys(QString(), keys);
    return keys;
}

void CTqSettingsTemporaryStorage::remove(const QString& key)
{
    if (key.isEmpty()) {
        GetNode()->clear();
        return;
    }
    onKey(QString(), key, false, [](CTqSettingsTemporaryStorageNode& node, const QString& name) {
        node.remove(name);
        return true;
    });
}

bool CTqSettingsTemporaryStorage::hasGroup(const QString& name, bool bOnlyWithValues)
{
    QString lowered = name.toLower();
    const bool bOpened = beginGroupFromKey(lowered);
    const bool bFound = GetNode()->hasGroup(lowered, bOnlyWithValues);
    if (bOpened)
        endGroup();
    return bFound;
}

bool CTqSettingsTemporaryStorage::removeGroup(const QString& name)
{
    QString lowered = name.toLower();
    const bool bOpened = beginGroupFromKey(lowered);
    const bool bRemoved = GetNode()->removeGroup(lowered);
    if (bOpened)
        endGroup();
    return bRemoved;
}

QStringList CTqSettingsTemporaryStorage::childGroups() const
{
    QStringList groups;
    GetNode()->childGroups(groups, false);
    return groups;
}

QStringList CTqSettingsTemporaryStorage::childKeys() const
{
    QStringList keys;
    GetNode()->childKeys(QString(), keys);
    return keys;
}

QStringList CTqSettingsTemporaryStorage::allKeys() const
{
    QStringList keys;
    m_root.childKeys(QString(), keys);
    return keys;
}

void CTqSettingsTemporaryStorage::clear()
{
    m_root.clear();
    // The node stack pointed into the tree just deleted: walk the open
    // groups again so that every open level has a node once more.
    m_nodeStack.clear();
    CTqSettingsTemporaryStorageNode* pNode = &m_root;
    for (const QString& entry : qAsConst(m_groupStack)) {
        for (const QStringRef& part : entry.splitRef(kSeparator, Qt::SkipEmptyParts))
            pNode = pNode->GetChild(part.toString());
        m_nodeStack.push_back(pNode);
    }
}
