#include <kit/OdDbHandleMap.h>
#include <kit/OdDbObject.h>
#include <kit/OdRxObjectImpl.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Counts the objects alive, so a reference the map forgets to drop, or
// drops twice, shows.
class CountedObject : public OdDbObject
{
public:
    CountedObject() { ++s_nLive; }
    ~CountedObject() override { --s_nLive; }
    static int s_nLive;
};
int CountedObject::s_nLive = 0;

OdDbObject* newObject()
{
    return OdRxObjectImpl<CountedObject>::createObject().detach();
}

std::vector<OdUInt64> run(OdUInt64 first, OdUInt64 count, OdUInt64 step = 1)
{
    std::vector<OdUInt64> handles;
    for (OdUInt64 i = 0; i < count; ++i)
        handles.push_back(first + i * step);
    return handles;
}

std::vector<OdUInt64> reversed(std::vector<OdUInt64> handles)
{
    return std::vector<OdUInt64>(handles.rbegin(), handles.rend());
}

std::vector<OdUInt64> joined(std::vector<OdUInt64> a, const std::vector<OdUInt64>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What a map holds, by walking it.
std::map<OdUInt64, OdDbObject*> walk(const OdDbHandleMap& map)
{
    std::map<OdUInt64, OdDbObject*> seen;
    for (const auto& [handle, pObject] : map)
        EXPECT_TRUE(seen.emplace(handle, pObject).second) << "visited twice: " << handle;
    return seen;
}

struct Pattern
{
    const char* why;
    std::vector<OdUInt64> handles;     // in the order added
    OdUInt64 reservedEnd;               // 0: nothing reserved
};

const Pattern kPatterns[] = {
    {"a drawing's handles, one after another", run(1, 3000), 0},
    {"the same with room made first, as a read does", run(1, 3000), 3001},
    {"strides the table must spread", run(4096, 2000, 4096), 0},
    {"a dense run with far handles among it", joined(run(1, 1500), {1u << 20, 1ull << 40, ~OdUInt64(0), 0}), 0},
    {"far handles first, then a run that reaches past some of them",
     joined({2600, 5000, 70000}, run(1, 2500)), 0},
    {"a run added backwards", reversed(run(1, 2000)), 0},
};

// An object whose destructor looks in the map: it must find the map already
// empty, never half cleared.
class LooksInMap : public CountedObject
{
public:
    ~LooksInMap() override
    {
        if (s_pMap)
            s_nFoundWhileClearing += s_pMap->size() + (s_pMap->find(1) ? 1 : 0);
    }
    static const OdDbHandleMap* s_pMap;
    static std::size_t s_nFoundWhileClearing;
};
const OdDbHandleMap* LooksInMap::s_pMap = nullptr;
std::size_t LooksInMap::s_nFoundWhileClearing = 0;

} // namespace

TEST(OdDbHandleMap, FindsWhatItHoldsAndOnlyThatThroughGrowthAndErase)
{
    for (const Pattern& row : kPatterns) {
        SCOPED_TRACE(row.why);
        const std::vector<OdUInt64>& handles = row.handles;
        {
            OdDbHandleMap map;
            if (row.reservedEnd)
                map.reserve(handles.size(), row.reservedEnd);
            std::map<OdUInt64, OdDbObject*> expected;
            for (const OdUInt64 handle : handles) {
                OdDbObject* pObject = newObject();
                ASSERT_TRUE(map.insert(handle, pObject)) << handle;
                pObject->release();     // the map's reference is the only one now
                expected[handle] = pObject;
            }
            ASSERT_EQ(map.size(), expected.size());
            EXPECT_EQ(CountedObject::s_nLive, static_cast<int>(expected.size()));

            OdDbObject* pSpare = newObject();
            EXPECT_FALSE(map.insert(handles.front(), pSpare)) << "a taken handle is refused";
            EXPECT_EQ(pSpare->numRefs(), 1u) << "and the refused object is not held";
            pSpare->release();

            for (const auto& [handle, pObject] : expected)
                ASSERT_EQ(map.find(handle), pObject) << handle;
            for (const OdUInt64 absent : {OdUInt64(3001), OdUInt64(123456789), OdUInt64(4097)}) {
                if (!expected.count(absent)) {
                    EXPECT_EQ(map.find(absent), nullptr) << absent;
                }
            }
            EXPECT_EQ(walk(map), expected);

            // Every third goes: the rest must still be found, whichever
            // slots the erased ones leave behind in a probe run.
            for (std::size_t i = 0; i < handles.size(); i += 3) {
                ASSERT_TRUE(map.erase(handles[i])) << handles[i];
                expected.erase(handles[i]);
                EXPECT_FALSE(map.erase(handles[i])) << "erased twice: " << handles[i];
            }
            EXPECT_EQ(CountedObject::s_nLive, static_cast<int>(expected.size()))
                << "an erase drops the map's reference";
            for (std::size_t i = 0; i < handles.size(); ++i) {
                OdDbObject* pFound = map.find(handles[i]);
                OdDbObject* pExpected = i % 3 == 0 ? nullptr : expected[handles[i]];
                ASSERT_EQ(pFound, pExpected) << handles[i];
            }
            EXPECT_EQ(walk(map), expected);
            EXPECT_EQ(map.size(), expected.size());

            // Erased handles can be taken again.
            OdDbObject* pAgain = newObject();
            EXPECT_TRUE(map.insert(handles.front(), pAgain));
            pAgain->release();
            EXPECT_EQ(map.find(handles.front()), pAgain);
        }
        EXPECT_EQ(CountedObject::s_nLive, 0) << "the map releases what it holds when it goes";
    }
}

TEST(OdDbHandleMap, ClearReleasesEverythingAndLeavesAMapThatWorks)
{
    OdDbHandleMap map;
    LooksInMap::s_pMap = &map;
    LooksInMap::s_nFoundWhileClearing = 0;
    for (const OdUInt64 handle : joined(run(1, 600), {1u << 30})) {
        OdDbObject* pObject = OdRxObjectImpl<LooksInMap>::createObject().detach();
        map.insert(handle, pObject);
        pObject->release();
    }
    map.clear();
    LooksInMap::s_pMap = nullptr;
    EXPECT_EQ(LooksInMap::s_nFoundWhileClearing, 0u);
    EXPECT_EQ(CountedObject::s_nLive, 0);
    EXPECT_TRUE(map.isEmpty());
    EXPECT_TRUE(map.begin() == map.end());

    OdDbObject* pObject = newObject();
    EXPECT_TRUE(map.insert(7, pObject));
    pObject->release();
    EXPECT_EQ(map.find(7), pObject);
}


TEST(OdDbHandleMap, PendingNumbersSitAmongObjectsWithoutBeingVisitedOrReleased)
{
    {
        OdDbHandleMap map;
        // Dense and far handles both, so the array and the table are used.
        const std::vector<OdUInt64> handles = joined(run(1, 400), {1u << 20, 1ull << 40});
        std::map<OdUInt64, OdDbObject*> objects;
        std::map<OdUInt64, std::uint32_t> pending;
        for (std::size_t i = 0; i < handles.size(); ++i) {
            if (i % 2 == 0) {
                ASSERT_TRUE(map.insertPending(handles[i], static_cast<std::uint32_t>(i)));
                pending[handles[i]] = static_cast<std::uint32_t>(i);
            } else {
                OdDbObject* pObject = newObject();
                ASSERT_TRUE(map.insert(handles[i], pObject));
                pObject->release();
                objects[handles[i]] = pObject;
            }
        }
        EXPECT_EQ(map.size(), handles.size());
        EXPECT_FALSE(map.insertPending(handles[1], 9)) << "a handle taken by an object";
        OdDbObject* pSpare = newObject();
        EXPECT_FALSE(map.insert(handles[0], pSpare)) << "a handle taken by a pending number";
        pSpare->release();

        EXPECT_EQ(walk(map), objects) << "iteration passes over pending numbers";
        std::map<OdUInt64, std::uint32_t> visited;
        map.forEachPending([&visited](OdUInt64 handle, std::uint32_t number) { visited[handle] = number; });
        EXPECT_EQ(visited, pending);
        for (const auto& [handle, number] : pending) {
            const OdDbHandleMap::Word word = map.lookup(handle);
            ASSERT_TRUE(OdDbHandleMap::isPending(word)) << handle;
            EXPECT_EQ(OdDbHandleMap::pendingOf(word), number);
            EXPECT_EQ(map.find(handle), nullptr);
        }

        // A pending number gives way to its object, and an object to a
        // pending number (dropping the map's reference to it).
        const OdUInt64 built = handles[0];
        OdDbObject* pBuilt = newObject();
        map.replace(built, OdDbHandleMap::wordOf(pBuilt));
        pBuilt->release();
        EXPECT_EQ(map.find(built), pBuilt);
        const OdUInt64 deferred = handles[1];
        map.replace(deferred, OdDbHandleMap::pendingWord(77));
        EXPECT_EQ(OdDbHandleMap::pendingOf(map.lookup(deferred)), 77u);
        EXPECT_EQ(CountedObject::s_nLive, static_cast<int>(objects.size())) << "one built, one deferred";

        const OdUInt64 far = handles[handles.size() - 2];
        ASSERT_TRUE(pending.count(far));
        EXPECT_TRUE(map.erase(far)) << "a pending number is erased like an object";
        EXPECT_EQ(map.lookup(far), 0u);
        EXPECT_EQ(map.size(), handles.size() - 1);
    }
    EXPECT_EQ(CountedObject::s_nLive, 0) << "only objects are released, pending numbers never";
}
