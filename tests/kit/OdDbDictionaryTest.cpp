#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbDictionaryVar.h>
#include <kit/OdError.h>
#include <kit/OdRxObjectImpl.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

class DictionaryTest : public KitStarted
{
protected:
    void SetUp() override
    {
        KitStarted::SetUp();
        m_pDb = OdRxObjectImpl<OdDbDatabase>::createObject();
        m_pRoot = m_pDb->getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForWrite);
    }
    void TearDown() override
    {
        m_pRoot.release();
        m_pDb.release();
        KitStarted::TearDown();
    }

    static std::vector<std::string> namesOf(const OdDbDictionaryIteratorPtr& pIterator)
    {
        std::vector<std::string> names;
        for (; !pIterator->done(); pIterator->next())
            names.push_back(pIterator->name().toUtf8());
        return names;
    }

    OdDbDatabasePtr m_pDb;
    OdDbDictionaryPtr m_pRoot;
};

using DictionaryVarTest = KitStarted;

} // namespace

TEST_F(DictionaryTest, AnEmptyDatabaseHasItsNamedObjectsDictionary)
{
    ASSERT_FALSE(m_pRoot.isNull());
    EXPECT_EQ(m_pRoot->numEntries(), 0u);
    EXPECT_EQ(m_pRoot->database(), m_pDb.get());
    EXPECT_TRUE(m_pRoot->ownerId().isNull());
    EXPECT_FALSE(m_pDb->hasUndo());
    EXPECT_FALSE(m_pDb->isModified());
}

TEST_F(DictionaryTest, EntriesArePutFoundReplacedRemovedAndRenamedIgnoringCase)
{
    const OdDbDictionaryPtr pNudge = OdDbDictionary::createObject();
    const OdDbObjectId nudge = m_pRoot->setAt(L"ArrowKeyNudge", pNudge);
    EXPECT_EQ(pNudge->objectId(), nudge) << "an object without id joins the database";
    EXPECT_EQ(pNudge->ownerId(), m_pRoot->objectId());
    EXPECT_EQ(m_pRoot->getAt(L"ARROWKEYNUDGE"), nudge);
    EXPECT_EQ(m_pRoot->getAt(L"arrowkeynudge", OdDb::kForRead).get(), pNudge.get());
    EXPECT_TRUE(m_pRoot->has(L"arrowKeyNudge"));
    EXPECT_TRUE(m_pRoot->has(nudge));
    EXPECT_TRUE(m_pRoot->getAt(L"Missing").isNull());
    EXPECT_TRUE(m_pRoot->getAt(L"Missing", OdDb::kForRead).isNull());

    // Replacing keeps the first spelling and erases the object nothing owns
    // any more.
    const OdDbDictionaryVarPtr pFirst = OdDbDictionaryVar::createObject();
    const OdDbDictionaryVarPtr pSecond = OdDbDictionaryVar::createObject();
    pNudge->setAt(L"NudgeFactor", pFirst);
    const OdDbObjectId second = pNudge->setAt(L"NUDGEFACTOR", pSecond);
    EXPECT_EQ(pNudge->numEntries(), 1u);
    EXPECT_EQ(pNudge->getAt(L"nudgefactor"), second);
    EXPECT_EQ(pNudge->nameAt(second), OdString(L"NudgeFactor"));
    EXPECT_TRUE(pFirst->isErased());
    EXPECT_EQ(pNudge->setAt(L"NudgeFactor", second), second) << "the same object again";
    EXPECT_FALSE(pSecond->isErased());

    // An object already in the database moves under the dictionary by id.
    const OdDbObjectId offset = m_pRoot->setAt(L"Offset", OdDbDictionaryVar::createObject());
    EXPECT_EQ(pNudge->setAt(L"NudgeOffset", offset), offset);
    EXPECT_EQ(offset.safeOpenObject()->ownerId(), nudge);

    EXPECT_EQ(m_pRoot->remove(L"OFFSET"), offset);
    EXPECT_FALSE(m_pRoot->has(L"Offset"));
    EXPECT_FALSE(offset.isErased()) << "removing does not erase";
    EXPECT_TRUE(m_pRoot->remove(L"Offset").isNull());

    struct Rename
    {
        const char* why;
        const OdChar* from;
        const OdChar* to;
        bool accepted;
    };
    const Rename renames[] = {
        {"onto another entry", L"NudgeFactor", L"nudgeoffset", false},
        {"an absent entry", L"Nothing", L"Something", false},
        {"to no name", L"NudgeFactor", L"", false},
        {"a new spelling of itself", L"nudgefactor", L"NUDGEFACTOR", true},
        {"a new name", L"NUDGEFACTOR", L"Factor", true},
    };
    for (const Rename& row : renames) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(pNudge->setName(row.from, row.to), row.accepted);
    }
    EXPECT_EQ(namesOf(pNudge->newIterator()), (std::vector<std::string>{"Factor", "NudgeOffset"}));
    EXPECT_EQ(pNudge->getAt(L"factor"), second);
}

TEST_F(DictionaryTest, IteratorsWalkASnapshotInTheOrderAsked)
{
    for (const OdChar* name : {L"beta", L"Alpha", L"gamma"})
        m_pRoot->setAt(name, OdDbDictionaryVar::createObject());

    const OdDbDictionaryIteratorPtr pIterator = m_pRoot->newIterator();
    m_pRoot->remove(L"Alpha");
    m_pRoot->setAt(L"delta", OdDbDictionaryVar::createObject());
    EXPECT_EQ(namesOf(pIterator), (std::vector<std::string>{"beta", "Alpha", "gamma"}))
        << "insertion order, untouched by later changes";
    EXPECT_EQ(namesOf(m_pRoot->newIterator(OdRx::kDictSorted)),
              (std::vector<std::string>{"beta", "delta", "gamma"}));
    EXPECT_EQ(namesOf(m_pRoot->newIterator(OdRx::kDictReversed)),
              (std::vector<std::string>{"delta", "gamma", "beta"}));

    const OdDbDictionaryIteratorPtr pFirst = m_pRoot->newIterator();
    EXPECT_EQ(pFirst->objectId(), m_pRoot->getAt(L"beta"));
    EXPECT_EQ(pFirst->getObject()->objectId(), m_pRoot->getAt(L"beta"));
    pFirst->objectId().safeOpenObject()->erase();
    EXPECT_TRUE(pFirst->object().isNull()) << "an erased entry does not open";
    while (pFirst->next()) {
    }
    EXPECT_TRUE(pFirst->done());
    EXPECT_TRUE(pFirst->name().isEmpty());
    EXPECT_TRUE(pFirst->objectId().isNull());
}

TEST_F(DictionaryTest, WhatCannotBePutIsRefused)
{
    const OdDbDatabasePtr pOther = OdRxObjectImpl<OdDbDatabase>::createObject();
    const OdDbObjectId foreign =
        OdDbDictionaryPtr(pOther->getNamedObjectsDictionaryId().safeOpenObject())
            ->setAt(L"Foreign", OdDbDictionaryVar::createObject());
    const OdDbDictionaryPtr pLoose = OdDbDictionary::createObject();

    struct Case
    {
        const char* why;
        std::function<void()> put;
        OdResult expected;
    };
    const Case cases[] = {
        {"no name", [this] { m_pRoot->setAt(L"", OdDbDictionaryVar::createObject()); },
         eInvalidInput},
        {"no object", [this] { m_pRoot->setAt(L"Name", static_cast<OdDbObject*>(nullptr)); },
         eInvalidInput},
        {"an object of another drawing",
         [this, &foreign] { m_pRoot->setAt(L"Name", foreign.safeOpenObject()); }, eInvalidInput},
        {"an id naming no object", [this] { m_pRoot->setAt(L"Name", OdDbObjectId()); },
         eKeyNotFound},
        {"a dictionary outside any drawing",
         [&pLoose] { pLoose->setAt(L"Name", OdDbDictionaryVar::createObject()); }, eNoDatabase},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(codeOf(row.put), row.expected);
    }
    EXPECT_EQ(m_pRoot->numEntries(), 0u);
    EXPECT_EQ(pLoose->numEntries(), 0u);
}

TEST_F(DictionaryTest, ErasedObjectsOpenOnlyWhenAskedFor)
{
    const OdDbObjectId id = m_pRoot->setAt(L"Child", OdDbDictionary::createObject());
    EXPECT_TRUE(id.isValid());
    id.safeOpenObject(OdDb::kForWrite)->erase();

    EXPECT_TRUE(id.isErased());
    EXPECT_TRUE(id.isValid()) << "an erased object is still the database's";
    EXPECT_TRUE(id.openObject().isNull());
    EXPECT_FALSE(id.openObject(OdDb::kForRead, true).isNull());
    EXPECT_EQ(codeOf([&id] { id.safeOpenObject(); }), eWasErased);
    EXPECT_TRUE(m_pRoot->getAt(L"Child", OdDb::kForRead).isNull());
    EXPECT_EQ(m_pRoot->getAt(L"Child"), id) << "the entry itself stays";

    id.openObject(OdDb::kForWrite, true)->erase(false);
    EXPECT_FALSE(id.isErased());
    EXPECT_FALSE(id.openObject().isNull());

    const OdDbObjectId unknown(OdDbHandle(0xFFFF), m_pDb.get());
    EXPECT_FALSE(unknown.isValid());
    EXPECT_FALSE(unknown.isErased());
    EXPECT_TRUE(unknown.openObject(OdDb::kForRead, true).isNull());
    EXPECT_EQ(codeOf([&unknown] { unknown.safeOpenObject(); }), eKeyNotFound);
    EXPECT_EQ(codeOf([] { OdDbObjectId().safeOpenObject(); }), eNullObjectId);
    EXPECT_EQ(codeOf([] { OdDbDictionaryVar::createObject()->erase(); }), eNoDatabase);
}

TEST_F(DictionaryTest, AnEntryOfAnotherClassFailsACheckedOpen)
{
    m_pRoot->setAt(L"CENTERLINE", OdDbDictionaryVar::createObject());
    try {
        const OdDbDictionaryPtr pDictionary = m_pRoot->getAt(L"CENTERLINE", OdDb::kForRead);
        FAIL() << "a dictionary variable passed as a dictionary";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eNotThatKindOfClass);
    }
}

TEST_F(DictionaryTest, ADictionaryIsRestoredByUndo)
{
    m_pRoot->setAt(L"Kept", OdDbDictionaryVar::createObject());
    m_pRoot->setAt(L"Renamed", OdDbDictionaryVar::createObject());
    m_pDb->startUndoRecord();

    m_pRoot->remove(L"Kept");
    m_pRoot->setName(L"Renamed", L"NewName");
    m_pRoot->setAt(L"Added", OdDbDictionaryVar::createObject());
    m_pDb->undo();
    EXPECT_EQ(namesOf(m_pRoot->newIterator()), (std::vector<std::string>{"Kept", "Renamed"}));
    m_pDb->redo();
    EXPECT_EQ(namesOf(m_pRoot->newIterator()), (std::vector<std::string>{"NewName", "Added"}));
}

TEST_F(DictionaryVarTest, ValuesAreTextThatReadsBackAsNumbersOfTheirKind)
{
    struct Case
    {
        const char* why;
        OdString text;
        bool isReal;
        double real;
        bool isInteger;
        int integer;
    };
    const Case cases[] = {
        {"an integer is a real too", L"42", true, 42.0, true, 42},
        {"blanks around a number", L" -7 ", true, -7.0, true, -7},
        {"a real is no integer", L"2.5", true, 2.5, false, 0},
        {"an exponent", L"1e3", true, 1000.0, false, 0},
        {"wider than int", L"3000000000", true, 3.0e9, false, 0},
        {"text", L"abc", false, 0.0, false, 0},
        {"a number followed by text", L"12px", false, 0.0, false, 0},
        {"a decimal comma", L"2,5", false, 0.0, false, 0},
        {"empty", L"", false, 0.0, false, 0},
    };
    const OdDbDictionaryVarPtr pVar = OdDbDictionaryVar::createObject();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        pVar->setValue(row.text);
        EXPECT_EQ(pVar->value(), row.text);
        double real = -1.0;
        int integer = -1;
        EXPECT_EQ(pVar->valueAs(real), row.isReal);
        EXPECT_EQ(real, row.isReal ? row.real : -1.0) << "a failed read leaves the value";
        EXPECT_EQ(pVar->valueAs(integer), row.isInteger);
        EXPECT_EQ(integer, row.isInteger ? row.integer : -1);
    }

    const double reals[] = {0.1, 2.5, 1.0 / 3.0, -1e-300, 123456789.125,
                            std::numeric_limits<double>::max()};
    for (double value : reals) {
        SCOPED_TRACE(value);
        pVar->setValue(value);
        double back = 0.0;
        ASSERT_TRUE(pVar->valueAs(back));
        EXPECT_EQ(back, value) << "every bit comes back";
    }
    pVar->setValue(0.1);
    EXPECT_EQ(pVar->value(), OdString(L"0.1")) << "no more digits than it takes";
    pVar->setValue(70000);
    EXPECT_EQ(pVar->value(), OdString(L"70000"));
    int integer = 0;
    EXPECT_TRUE(pVar->valueAs(integer));
    EXPECT_EQ(integer, 70000);
}
