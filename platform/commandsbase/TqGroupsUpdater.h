#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbObjectId.h>

#include <utility>
#include <vector>

class OdDbEntity;

// Gives copies of entities the group membership of their sources: each copy
// joins, in its own drawing, the group of the source's drawing's groups that
// hold the source, made there under the same name (with its description and
// flags) when the copy's drawing has none. Pairs are collected with Add and
// applied together by Update, so groups are looked up once per drawing.
class TQ_EXPORT CTqGroupsUpdater
{
public:
    // Both must be in a drawing; a pair with an entity in none is passed
    // over by Update.
    void Add(const OdDbEntity* pSource, const OdDbEntity* pClone);
    // Applies the pairs added since the last Update and forgets them. A copy
    // already in the group stays there once.
    void Update();

private:
    std::vector<std::pair<OdDbObjectId, OdDbObjectId>> m_pairs;   // source, copy
};
