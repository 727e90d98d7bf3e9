#include <kernel/TqCryptLib.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

namespace {

// Hands out what it was given, so that a test can tell the registered
// service from the built-in one.
class PassThroughCrypt : public CTqCryptLib
{
public:
    bool VerifySignedData(const QByteArray& signedData, const QByteArray&, QByteArray& payload,
                          QString*) override
    {
        payload = signedData;
        return true;
    }
};

} // namespace

// Without a crypto library the service must never claim a signature holds or
// hand out a payload it could not decipher: it refuses, names the reason and
// leaves the output alone.
TEST(TqCryptLib, BuiltInServiceRefusesAndSaysWhy)
{
    CTqCryptLib* pCrypt = GetCTqCryptLib();
    ASSERT_NE(pCrypt, nullptr);

    QByteArray out("untouched");
    QString error;
    EXPECT_FALSE(pCrypt->VerifySignedData("signed", "certificate", out, &error));
    EXPECT_TRUE(error.contains("no crypto library")) << error.toStdString();
    EXPECT_EQ(out, QByteArray("untouched"));

    error.clear();
    EXPECT_FALSE(pCrypt->Decrypt("cipher", "password", out, &error));
    EXPECT_TRUE(error.contains("no crypto library")) << error.toStdString();
    EXPECT_EQ(out, QByteArray("untouched"));

    EXPECT_FALSE(pCrypt->Decrypt("cipher", "password", out, nullptr));
}

TEST(TqCryptLib, RegisteredServiceServesUntilUnregistered)
{
    PassThroughCrypt fake;
    SetCTqCryptLib(&fake);
    QByteArray out;
    EXPECT_TRUE(GetCTqCryptLib()->VerifySignedData("payload", {}, out, nullptr));
    EXPECT_EQ(out, QByteArray("payload"));
    // Only the overridden operation changes; the other still refuses.
    EXPECT_FALSE(GetCTqCryptLib()->Decrypt("payload", "pw", out, nullptr));

    SetCTqCryptLib(nullptr);
    EXPECT_FALSE(GetCTqCryptLib()->VerifySignedData("payload", {}, out, nullptr));
}
