#include "support/TqVariableFixture.h"

#include "support/TqPrinters.h"

#include <kit/OdDbDictionary.h>
#include <kit/OdDbDictionaryVar.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdEditorReactor.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

namespace {

class CountingEditorReactor : public OdEditorReactor
{
public:
    void sysVarWillChange(OdDbDatabase*, const OdString&) override { ++m_nNotices; }
    void sysVarChanged(OdDbDatabase*, const OdString&) override { ++m_nNotices; }

    int m_nNotices = 0;
};

// A metric drawing, recording undo, and a reactor counting variable notices.
class DictionaryVariables : public TqVariableFixture
{
protected:
    void SetUp() override
    {
        TqVariableFixture::SetUp();
        m_pDb = NewDatabase(OdDb::kMetric);
        odedEditor()->addReactor(&m_editor);
        m_pDb->startUndoRecord();
    }

    void TearDown() override
    {
        odedEditor()->removeReactor(&m_editor);
        m_pDb.release();
        TqVariableFixture::TearDown();
    }

    OdDbDictionaryPtr NamedObjects(OdDb::OpenMode mode = OdDb::kForRead)
    {
        return OdDbDictionaryPtr(m_pDb->getNamedObjectsDictionaryId().openObject(mode));
    }

    // The sub-dictionary of the named objects, null when the drawing has none.
    OdDbDictionaryPtr Sub(const OdChar* name)
    {
        return OdDbDictionaryPtr(NamedObjects()->getAt(name, OdDb::kForRead));
    }

    OdSmartPtr<CTqDatabaseImpl> m_pDb;
    OdStaticRxObject<CountingEditorReactor> m_editor;
};

TEST_F(DictionaryVariables, AValueIsSavedInTheDrawingAndReadBack)
{
    EXPECT_EQ(m_pDb->getNUDGEOFFSET(), 2.5) << "no entry yet: the unit system's default";
    EXPECT_FALSE(Sub(L"ArrowKeyNudge")) << "reading creates nothing";

    EXPECT_TRUE(m_pDb->setNUDGEOFFSET(0.5));

    EXPECT_EQ(m_pDb->getNUDGEOFFSET(), 0.5);
    const OdDbDictionaryPtr pNudge = Sub(L"ArrowKeyNudge");
    ASSERT_TRUE(pNudge);
    EXPECT_EQ(pNudge->numEntries(), 1u);
    double saved = 0.0;
    ASSERT_TRUE(OdDbDictionaryVarPtr(pNudge->getAt(L"NUDGEOFFSET", OdDb::kForRead))->valueAs(saved));
    EXPECT_EQ(saved, 0.5);
    EXPECT_EQ(m_editor.m_nNotices, 0) << "no variable notice: the drawing's objects changed";

    // The drawing's objects are undone like any others; the default shows
    // again.
    m_pDb->undo();
    EXPECT_EQ(m_pDb->getNUDGEOFFSET(), 2.5);
}

TEST_F(DictionaryVariables, EachVariableHasOneEntryInItsOwnDictionary)
{
    struct Row
    {
        const OdChar* name;
        const OdChar* subDictionary;
        std::function<bool()> set;
    };
    const Row rows[] = {
        {L"NUDGEFACTOR", L"ArrowKeyNudge", [&] { return m_pDb->setNUDGEFACTOR(4); }},
        {L"NUDGECONSTMULTIPLIER", L"ArrowKeyNudge",
         [&] { return m_pDb->setNUDGECONSTMULTIPLIER(2.0); }},
        {L"DIMRAILFIRSTOFFSET", L"DimOffsetDictionary",
         [&] { return m_pDb->setDIMRAILFIRSTOFFSET(12.0); }},
        {L"DIMRAILOFFSET", L"DimOffsetDictionary", [&] { return m_pDb->setDIMRAILOFFSET(7.0); }},
        {L"DIMRAILANGLE", L"DimOffsetDictionary", [&] { return m_pDb->setDIMRAILANGLE(0.5); }},
        {L"DIMRAILSENABLED", L"DimOffsetDictionary",
         [&] { return m_pDb->setDIMRAILSENABLED(0); }},
        {L"CLEXTENSION", L"CENTERLINE", [&] { return m_pDb->setCLEXTENSION(3.0); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(OdString(row.name).toQString().toStdString());
        EXPECT_TRUE(row.set());
        EXPECT_TRUE(row.set()) << "a second write replaces the entry";
        const OdDbDictionaryPtr pSub = Sub(row.subDictionary);
        ASSERT_TRUE(pSub);
        EXPECT_TRUE(pSub->has(row.name));
    }
    EXPECT_EQ(Sub(L"ArrowKeyNudge")->numEntries(), 2u);
    EXPECT_EQ(Sub(L"DimOffsetDictionary")->numEntries(), 4u);
    EXPECT_EQ(m_pDb->getNUDGEFACTOR(), 4);
    EXPECT_EQ(m_pDb->getDIMRAILSENABLED(), 0);
    EXPECT_EQ(m_pDb->getCLEXTENSION(), 3.0);
    EXPECT_EQ(m_pDb->getSysVar(L"DIMRAILOFFSET")->getDouble(), 7.0) << "and by name";
}

// A value outside its range is refused before the drawing is touched.
TEST_F(DictionaryVariables, AnOutOfRangeValueIsRefused)
{
    EXPECT_FALSE(m_pDb->setNUDGEFACTOR(11));
    EXPECT_FALSE(m_pDb->setNUDGEFACTOR(0));
    EXPECT_FALSE(m_pDb->setNUDGEOFFSET(-1.0));
    EXPECT_FALSE(m_pDb->setDIMRAILSENABLED(2));
    EXPECT_FALSE(Sub(L"ArrowKeyNudge"));
    EXPECT_FALSE(Sub(L"DimOffsetDictionary"));
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(11);
    EXPECT_THROW(m_pDb->setSysVar(L"NUDGEFACTOR", pValue.get()), OdError_InvalidSysvarValue);
}

// Another program may have written a value wider than the variable.
TEST_F(DictionaryVariables, AWideSavedIntegerReadsAsItsLow16Bits)
{
    ASSERT_TRUE(m_pDb->setNUDGEFACTOR(2));
    const OdDbDictionaryPtr pNudge(NamedObjects()->getAt(L"ArrowKeyNudge", OdDb::kForWrite));
    const OdDbDictionaryVarPtr pFactor = OdDbDictionaryVar::createObject();
    pFactor->setValue(70000);
    pNudge->setAt(L"NUDGEFACTOR", pFactor.get());
    EXPECT_EQ(m_pDb->getNUDGEFACTOR(), 4464);
}

// Reading the rails switch of a new drawing gives the default and leaves the
// drawing as it was.
TEST_F(DictionaryVariables, ReadingDimRailsEnabledWritesNothing)
{
    EXPECT_EQ(m_pDb->getDIMRAILSENABLED(), 1);
    EXPECT_EQ(m_pDb->getDIMRAILSENABLED(), 1);
    EXPECT_FALSE(Sub(L"DimOffsetDictionary"));
    EXPECT_FALSE(m_pDb->hasUndo());
}

// A drawing whose "CENTERLINE" is no dictionary is damaged: reading and
// writing the variable both say so.
TEST_F(DictionaryVariables, ASubDictionaryOfAnotherClassIsAnError)
{
    const OdDbDictionaryVarPtr pStray = OdDbDictionaryVar::createObject();
    pStray->setValue(1.0);
    NamedObjects(OdDb::kForWrite)->setAt(L"CENTERLINE", pStray.get());
    for (const auto& access : {std::function<void()>([&] { m_pDb->getCLEXTENSION(); }),
                               std::function<void()>([&] { m_pDb->setCLEXTENSION(1.0); })}) {
        try {
            access();
            ADD_FAILURE() << "a stray object read as a dictionary";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), eNotThatKindOfClass);
        }
    }
}

} // namespace
