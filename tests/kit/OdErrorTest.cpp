#include "support/TqPrinters.h"

#include <kit/OdEdKeyword.h>
#include <kit/OdError.h>
#include <kit/OdResult.h>
#include <kit/TxErrorContext.h>

#include <gtest/gtest.h>

TEST(OdError, DescriptionIsTheCodesTextUnlessAMessageWasGiven)
{
    struct Case
    {
        OdResult code;
        const OdChar* text;
    };
    const Case cases[] = {
        {eOk, L"No error"},
        {eNotImplementedYet, L"Not implemented yet"},
        {eCantOpenFile, L"Can't open file"},
        {eNoFileName, L"No filename"},
        {eFileOpenCancelled, L"File open cancelled"},
        {eTxError, L"Tx application error"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(odResultDefaultText(row.code), OdString(row.text));
        EXPECT_EQ(OdError(row.code).description(), OdString(row.text));
    }
    EXPECT_EQ(odResultDefaultText(static_cast<OdResult>(9999)), OdString(L"Error code 9999"));

    const OdError withContext(eCantOpenFile, OdString(L"/tmp/a.dxf"));
    EXPECT_EQ(withContext.description(), OdString(L"Can't open file"));
    EXPECT_EQ(withContext.context(), OdString(L"/tmp/a.dxf"));

    const OdError withMessage(OdString(L"Bad polyline"));
    EXPECT_EQ(withMessage.code(), eInvalidInput);
    EXPECT_EQ(withMessage.description(), OdString(L"Bad polyline"));
}

TEST(OdError, SubclassesKeepTheirCodeAndNameTheirSubject)
{
    try {
        throw OdError_InvalidSysvarValue(OdString(L"ORTHOMODE"));
    } catch (const OdError& error) {
        // Caught as the base, as the command boundary does.
        EXPECT_EQ(error.code(), eInvalidSysvarValue);
        EXPECT_NE(error.description().find(L"ORTHOMODE"), -1) << error.description().toUtf8();
        const auto* sysvar = dynamic_cast<const OdError_InvalidSysvarValue*>(&error);
        ASSERT_NE(sysvar, nullptr);
        EXPECT_EQ(sysvar->name(), OdString(L"ORTHOMODE"));
    }

    const OdError_NotThatKindOfClass cast(OdString(L"OdDbLine"), OdString(L"OdDbCircle"));
    EXPECT_EQ(cast.code(), eNotThatKindOfClass);
    EXPECT_NE(cast.description().find(L"OdDbLine"), -1);
    EXPECT_NE(cast.description().find(L"OdDbCircle"), -1);
    EXPECT_EQ(OdError_InvalidIndex().code(), eInvalidIndex);

    try {
        throw OdEdKeyword(2, OdString(L"Close"));
    } catch (const OdEdKeyword& keyword) {
        EXPECT_EQ(keyword.keywordIndex(), 2);
        EXPECT_EQ(keyword.keyword(), OdString(L"Close"));
    }
}

TEST(OdError, AContextObjectTravelsWithEveryCopyOfTheError)
{
    OdError caught(eOk);
    try {
        const OdError original(eTxError, TxErrorContext(1, OdString(L"AecBase")));
        throw original;
    } catch (const OdError& error) {
        caught = error;
    }
    EXPECT_EQ(caught.code(), eTxError);
    const TxErrorContext* pContext = caught.errorContext();
    ASSERT_NE(pContext, nullptr);
    EXPECT_EQ(pContext->kind(), 1);
    EXPECT_EQ(pContext->sourceName(), OdString(L"AecBase"));
    EXPECT_EQ(caught.context(), OdString(L"AecBase")) << "the source names the context too";

    EXPECT_EQ(OdError(eTxError).errorContext(), nullptr);
    EXPECT_EQ(OdError(eTxError, OdString(L"text")).errorContext(), nullptr);
    EXPECT_EQ(OdError(eKeyNotFound).description(), OdString(L"Key not found"));
}
