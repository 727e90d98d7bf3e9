#pragma once

#include "support/TqTestKitSession.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxObject.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdString.h>

#include <gtest/gtest.h>

#include <vector>

// The code of the OdError the call throws; eOk when it throws none.
template <typename Call>
OdResult codeOf(Call call)
{
    try {
        call();
    } catch (const OdError& error) {
        return error.code();
    }
    return eOk;
}

// Services that keep the kit's warnings for the test to read, and can put a
// message table of their own in front of the kit's texts.
class RecordingServices : public OdRxSystemServices
{
public:
    using OdRxSystemServices::warning;
    void warning(const OdString& message) override { m_warnings.push_back(message); }
    OdString formatMessage(unsigned int code, va_list* pArgs = nullptr) override;

    std::vector<OdString> m_warnings;
    bool m_bOwnTexts = false;     // "host text <code>" instead of the kit's
};

// A family of test classes. Every TestShape counts itself alive, so a test
// sees a leak or a double delete as a wrong count.
class TestShape : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(TestShape);

public:
    TestShape();
    ~TestShape() override;
    static int s_nLive;

    void copyFrom(const OdRxObject* pSource) override;
    bool isEqualTo(const OdRxObject* pOther) const override;

    int m_nValue = 0;
};

class TestCircle : public TestShape
{
    ODRX_DECLARE_MEMBERS(TestCircle);
};

class TestSquare : public TestShape
{
    ODRX_DECLARE_MEMBERS(TestSquare);
};

// A protocol: what a test asks of a shape through queryX.
class TestDescribe : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(TestDescribe);

public:
    virtual OdString describe() const = 0;
};

// An implementation of the protocol attached to a class with addX.
class TestDescribeText : public TestDescribe
{
public:
    explicit TestDescribeText(const OdString& text = OdString()) : m_text(text) {}
    OdString describe() const override { return m_text; }

private:
    OdString m_text;
};

// With a DXF name and an application name.
class TestEntity : public TestShape
{
    ODRX_DECLARE_MEMBERS(TestEntity);
};

// Registers TestShape, TestCircle, TestSquare, TestDescribe, TestEntity;
// the unregistering skips what a test already unregistered.
void registerTestClasses();
void unregisterTestClasses();

// The kit started with recording services and the test classes registered.
class KitStarted : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kit.Start(&m_services);
        registerTestClasses();
    }

    void TearDown() override
    {
        unregisterTestClasses();
        m_kit.Stop();
        EXPECT_EQ(TestShape::s_nLive, 0) << "every test shape is freed by the end of a test";
    }

    OdStaticRxObject<RecordingServices> m_services;
    TqTestKitSession m_kit;
};

// The kit started, with one drawing made by the host services Host.
template <class Host = OdDbHostAppServices>
class KitWithDrawing : public KitStarted
{
protected:
    void SetUp() override
    {
        KitStarted::SetUp();
        m_pDb = m_host.createDatabase();
    }
    void TearDown() override
    {
        m_pDb.release();
        KitStarted::TearDown();
    }

    OdStaticRxObject<Host> m_host;
    OdDbDatabasePtr m_pDb;
};

// Short names of the result-buffer codes the tests build values with.
constexpr int kInt16 = OdResBuf::kRtInt16;
constexpr int kInt32 = OdResBuf::kRtInt32;
constexpr int kReal = OdResBuf::kRtDouble;
constexpr int kPoint2d = OdResBuf::kRtPoint2d;
constexpr int kPoint3d = OdResBuf::kRtPoint3d;

// A result buffer of the given code holding a number: a real for kRtDouble,
// a point for the point codes, an integer for every other code.
OdResBufPtr numberValue(int code, double x, double y = 0.0, double z = 0.0);
// A string result buffer.
OdResBufPtr textValue(const OdChar* text);
