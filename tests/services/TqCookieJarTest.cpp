#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include "services/TqCookieJar.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QUrl kSite(QStringLiteral("https://shop.example.org/cart"));

QNetworkCookie sessionCookie(const char* name)
{
    return QNetworkCookie(name, "session-value");
}

QNetworkCookie persistentCookie(const char* name)
{
    QNetworkCookie cookie(name, "kept-value");
    cookie.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(30));
    cookie.setHttpOnly(true);
    cookie.setSecure(true);
    return cookie;
}

// The jar accepts them as it would from a reply of the site.
void receive(CTqCookieJar& jar, const QList<QNetworkCookie>& cookies)
{
    jar.setCookiesFromUrl(cookies, kSite);
}

QStringList names(const QList<QNetworkCookie>& cookies)
{
    QStringList result;
    for (const QNetworkCookie& cookie : cookies)
        result << QString::fromLatin1(cookie.name());
    std::sort(result.begin(), result.end());
    return result;
}

QString nativeSettingsFolder()
{
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                          QStringLiteral("probe"), QString());
    return QFileInfo(probe.fileName()).path();
}

// The native settings store of a made-up program in the test's own folder;
// the program names and the store's folder are put back afterwards.
class CookieStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_savedOrganization = QCoreApplication::organizationName();
        m_savedApplication = QCoreApplication::applicationName();
        m_savedSettingsFolder = nativeSettingsFolder();
        QCoreApplication::setOrganizationName(QStringLiteral("PlandrelTests"));
        QCoreApplication::setApplicationName(QStringLiteral("CookieJar"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    }
    void TearDown() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_savedSettingsFolder);
        QCoreApplication::setOrganizationName(m_savedOrganization);
        QCoreApplication::setApplicationName(m_savedApplication);
    }

    // Stores cookies as an earlier run would have left them.
    static void StoreFromEarlierRun(const QList<QNetworkCookie>& cookies)
    {
        CTqCookieJar jar;
        jar.load();
        receive(jar, cookies);
        jar.save();
    }
    static QStringList LoadedByNewRun()
    {
        CTqCookieJar jar;
        jar.load();
        return names(jar.Cookies());
    }

    TestFolder m_folder;
    QString m_savedOrganization;
    QString m_savedApplication;
    QString m_savedSettingsFolder;
};

TEST_F(CookieStore, CookiesWithAnExpiryDateOutliveTheRunAndSessionCookiesDoNot)
{
    const QNetworkCookie login = persistentCookie("login");
    {
        CTqCookieJar jar;
        jar.load();
        EXPECT_TRUE(jar.Cookies().isEmpty()) << "nothing stored yet";
        receive(jar, {sessionCookie("sid"), login});
        EXPECT_EQ(names(jar.cookiesForUrl(kSite)), QStringList({"login", "sid"}))
            << "both are sent back during the run";
        jar.save();
    }
    CTqCookieJar next;
    next.load();
    const QList<QNetworkCookie> loaded = next.Cookies();
    ASSERT_EQ(names(loaded), QStringList({"login"}));
    // Every attribute comes back, the ones the jar filled in from the site
    // included: a cookie that lost its domain or flags would go elsewhere.
    EXPECT_EQ(loaded.first().domain(), QStringLiteral("shop.example.org"));
    EXPECT_EQ(loaded.first().value(), login.value());
    EXPECT_TRUE(loaded.first().isSecure());
    EXPECT_TRUE(loaded.first().isHttpOnly());
    EXPECT_EQ(loaded.first().expirationDate().toSecsSinceEpoch(),
              login.expirationDate().toSecsSinceEpoch());
    EXPECT_EQ(names(next.cookiesForUrl(kSite)), QStringList({"login"}));
}

TEST_F(CookieStore, AJarThatNeverLoadedLeavesTheStoreAlone)
{
    StoreFromEarlierRun({persistentCookie("kept")});

    CTqCookieJar unloaded;
    receive(unloaded, {persistentCookie("other")});
    unloaded.save();

    EXPECT_EQ(LoadedByNewRun(), QStringList({"kept"}));
}

TEST_F(CookieStore, ASecondLoadNeitherRereadsNorDropsCookiesReceivedSince)
{
    StoreFromEarlierRun({persistentCookie("stored")});
    CTqCookieJar jar;
    jar.load();
    receive(jar, {sessionCookie("received")});
    StoreFromEarlierRun({persistentCookie("elsewhere")});   // the store changes meanwhile

    jar.load();

    EXPECT_EQ(names(jar.Cookies()), QStringList({"received", "stored"}));
}

TEST_F(CookieStore, TheStoreFileIsTheUsersAloneAfterSave)
{
    {
        // Other settings of the program made the file first, with the
        // usual permissions.
        QSettings settings;
        settings.setValue(QStringLiteral("other"), 1);
    }
    const QString file = QSettings().fileName();
    ASSERT_TRUE(QFile::exists(file));
    ASSERT_TRUE(QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::ReadOther));

    StoreFromEarlierRun({persistentCookie("login")});

    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                          | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                          | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions permissions = QFile::permissions(file);
    EXPECT_EQ(permissions & others, QFileDevice::Permissions());
    EXPECT_TRUE(permissions.testFlag(QFileDevice::ReadOwner));
    EXPECT_TRUE(permissions.testFlag(QFileDevice::WriteOwner));
    EXPECT_EQ(LoadedByNewRun(), QStringList({"login"}));
}

// The warnings written while one stored value is read.
class WarningLog
{
public:
    WarningLog()
    {
        s_pCurrent = this;
        m_previous = qInstallMessageHandler(&WarningLog::Record);
    }
    ~WarningLog()
    {
        qInstallMessageHandler(m_previous);
        s_pCurrent = nullptr;
    }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;
    const QStringList& Lines() const { return m_lines; }

private:
    static void Record(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg && s_pCurrent)
            s_pCurrent->m_lines << text;
    }
    static inline WarningLog* s_pCurrent = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_lines;
};

struct StoredValue
{
    const char* why;
    qint32 version;
    qint32 count;
    QList<QByteArray> rawCookies;
    QStringList loaded;
    int warnings;
};

TEST(CookieStoreValue, ReadsWhatItCanAndIgnoresOtherVersionsWhole)
{
    const QList<StoredValue> rows = {
        {"an older version is ignored whole", 10, 1, {"a=1"}, {}, 0},
        {"a newer version is ignored whole", 12, 1, {"a=1"}, {}, 0},
        {"a count beyond the stream loads what is there", 11, 3, {"a=1", "b=2"}, {"a", "b"}, 0},
        {"the count bounds the reading", 11, 1, {"a=1", "b=2"}, {"a"}, 0},
        {"an unparsable cookie is skipped with a warning", 11, 3, {"a=1", "junk", "b=2"},
         {"a", "b"}, 1},
        {"an empty cookie is skipped quietly", 11, 2, {"", "b=2"}, {"b"}, 0},
        {"one entry may hold several cookies", 11, 1, {"a=1\nb=2"}, {"a", "b"}, 0},
    };
    for (const StoredValue& row : rows) {
        SCOPED_TRACE(row.why);
        QByteArray bytes;
        {
            QDataStream writer(&bytes, QIODevice::WriteOnly);
            writer << row.version << row.count;
            for (const QByteArray& raw : row.rawCookies)
                writer << raw;
        }
        QDataStream reader(bytes);
        QList<QNetworkCookie> cookies{QNetworkCookie("before", "x")};
        WarningLog log;
        reader >> cookies;
        EXPECT_EQ(names(cookies), row.loaded);
        ASSERT_EQ(log.Lines().size(), row.warnings) << log.Lines().join('\n').toStdString();
        if (row.warnings) {
            EXPECT_TRUE(log.Lines().first().startsWith(
                QStringLiteral("CookieJar: Unable to parse saved cookie:")));
        }
    }
}

TEST(CookieStoreValue, WritesVersionCountAndFullRawForms)
{
    const QList<QNetworkCookie> cookies = {persistentCookie("a"), sessionCookie("b")};
    QByteArray bytes;
    {
        QDataStream writer(&bytes, QIODevice::WriteOnly);
        writer << cookies;
    }
    QDataStream reader(bytes);
    qint32 version = 0;
    qint32 count = 0;
    reader >> version >> count;
    EXPECT_EQ(version, 11);
    ASSERT_EQ(count, 2);
    for (const QNetworkCookie& cookie : cookies) {
        QByteArray raw;
        reader >> raw;
        EXPECT_EQ(raw, cookie.toRawForm(QNetworkCookie::Full));
    }
    EXPECT_TRUE(reader.atEnd());
}

} // namespace
