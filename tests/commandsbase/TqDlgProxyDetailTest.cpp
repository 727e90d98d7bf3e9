#include "support/TqTestModalAnswers.h"

#include <commandsbase/TqDlgProxyDetail.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <QTest>

namespace {

// Both forms of the dialog: server credentials, then proxy.
class DlgProxyDetailForms : public ::testing::TestWithParam<bool>
{
};

TEST_P(DlgProxyDetailForms, FieldsReadBackWhatWasSetAndThePasswordStartsEmpty)
{
    CTqDlgProxyDetail dialog(GetParam());
    EXPECT_EQ(dialog.IsServerCredentials(), GetParam());
    EXPECT_EQ(dialog.objectName(), QStringLiteral("DlgProxyDetail"));
    EXPECT_TRUE(dialog.getPassword().isEmpty());

    dialog.setTitle(QStringLiteral("Proxy Authentication Required"));
    dialog.setDescription(QStringLiteral("Connect to <b>proxy.example</b> &amp; more"));
    dialog.setHost(QStringLiteral("proxy.example"));
    dialog.setPort(3128);
    dialog.setUsername(QStringLiteral("ann"));
    dialog.setPassword(QStringLiteral("s3cret"));
    dialog.setType(3);

    EXPECT_EQ(dialog.getTitle(), QStringLiteral("Proxy Authentication Required"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Proxy Authentication Required"));
    EXPECT_EQ(dialog.getDescription(), QStringLiteral("Connect to <b>proxy.example</b> &amp; more"));
    EXPECT_EQ(dialog.getHost(), QStringLiteral("proxy.example"));
    EXPECT_EQ(dialog.getPort(), 3128);
    EXPECT_EQ(dialog.getUsername(), QStringLiteral("ann"));
    EXPECT_EQ(dialog.getPassword(), QStringLiteral("s3cret"));
    EXPECT_EQ(dialog.getType(), 3);

    // The port field covers every port, and only those.
    dialog.setPort(65535);
    EXPECT_EQ(dialog.getPort(), 65535);
    dialog.setPort(70000);
    EXPECT_EQ(dialog.getPort(), 65535);
}

TEST_P(DlgProxyDetailForms, ATypeOutsideTheListLeavesTheType)
{
    CTqDlgProxyDetail dialog(GetParam());
    dialog.setType(4);
    for (int outside : {-1, 5, 100}) {
        dialog.setType(outside);
        EXPECT_EQ(dialog.getType(), 4) << "setType(" << outside << ")";
    }
    dialog.setType(0);
    EXPECT_EQ(dialog.getType(), 0);
}

TEST_P(DlgProxyDetailForms, OnlyTheProxyFormShowsTheProxyRows)
{
    CTqDlgProxyDetail dialog(GetParam());
    dialog.show();
    const bool bProxyShown = !GetParam();
    for (const char* name : {"type", "host", "port"}) {
        auto* pField = dialog.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(pField, nullptr) << name;
        EXPECT_EQ(pField->isVisible(), bProxyShown) << name;
    }
    for (const char* name : {"description", "userName", "password"}) {
        auto* pField = dialog.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(pField, nullptr) << name;
        EXPECT_TRUE(pField->isVisible()) << name;
    }
    auto* pPassword = dialog.findChild<QLineEdit*>(QStringLiteral("password"));
    ASSERT_NE(pPassword, nullptr);
    EXPECT_EQ(pPassword->echoMode(), QLineEdit::Password);
}

INSTANTIATE_TEST_SUITE_P(Forms, DlgProxyDetailForms, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Server" : "Proxy";
                         });

// The type indexes the callers map to Qt's proxy types.
TEST(DlgProxyDetail, TypeListIsInIndexOrder)
{
    CTqDlgProxyDetail dialog(false);
    auto* pType = dialog.findChild<QComboBox*>(QStringLiteral("type"));
    ASSERT_NE(pType, nullptr);
    QStringList entries;
    for (int i = 0; i < pType->count(); ++i)
        entries << pType->itemText(i);
    EXPECT_EQ(entries, (QStringList{QStringLiteral("No proxy"), QStringLiteral("SOCKS5"),
                                    QStringLiteral("HTTP"), QStringLiteral("HTTP caching"),
                                    QStringLiteral("FTP caching")}));
    pType->setCurrentIndex(2);
    EXPECT_EQ(dialog.getType(), 2);
}

TEST(DlgProxyDetail, ScriptedAnswerFillsTheDialogAndGivesItsResult)
{
    CTqDlgProxyDetail dialog(false);
    dialog.setTitle(QStringLiteral("Proxy Authentication Required"));
    dialog.setHost(QStringLiteral("old.example"));
    CTqTestModalAnswers::AnswerDialog(
        1,
        [](CTqDialog& shown) {
            auto& proxyDialog = dynamic_cast<CTqDlgProxyDetail&>(shown);
            proxyDialog.setHost(QStringLiteral("new.example"));
            proxyDialog.setPort(8080);
            proxyDialog.setType(2);
            proxyDialog.setUsername(QStringLiteral("bob"));
            proxyDialog.setPassword(QStringLiteral("pw"));
        },
        QStringLiteral("Proxy Authentication Required"), QStringLiteral("CTqDlgProxyDetail"));
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(dialog.getHost(), QStringLiteral("new.example"));
    EXPECT_EQ(dialog.getPort(), 8080);
    EXPECT_EQ(dialog.getType(), 2);
    EXPECT_EQ(dialog.getUsername(), QStringLiteral("bob"));
    EXPECT_EQ(dialog.getPassword(), QStringLiteral("pw"));

    CTqTestModalAnswers::AnswerDialog(0);
    EXPECT_EQ(dialog.exec(), 0);
}

// The real widgets, typed into as a user would: Return in a field presses OK,
// Escape cancels.
TEST(DlgProxyDetail, TypingAndReturnAcceptsEscapeRejects)
{
    CTqDlgProxyDetail dialog(true);
    dialog.show();
    auto* pUserName = dialog.findChild<QLineEdit*>(QStringLiteral("userName"));
    auto* pPassword = dialog.findChild<QLineEdit*>(QStringLiteral("password"));
    ASSERT_NE(pUserName, nullptr);
    ASSERT_NE(pPassword, nullptr);
    QTest::keyClicks(pUserName, QStringLiteral("carol"));
    QTest::keyClicks(pPassword, QStringLiteral("p@ss word"));
    QTest::keyClick(pPassword, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.getUsername(), QStringLiteral("carol"));
    EXPECT_EQ(dialog.getPassword(), QStringLiteral("p@ss word"));

    dialog.show();
    QTest::keyClick(pUserName, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_FALSE(dialog.isVisible());
}

// What the caller filled in is skipped: typing starts at the first empty
// field, at the password at the latest.
TEST(DlgProxyDetail, TypingStartsAtTheFirstFieldLeftEmpty)
{
    struct Case
    {
        bool bServer;
        const char* host;
        const char* user;
        const char* focused;
    };
    const Case cases[] = {
        {false, "", "", "host"},           {false, "proxy.lan", "", "userName"},
        {false, "proxy.lan", "alice", "password"}, {true, "", "", "userName"},
        {true, "", "bob", "password"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focused);
        CTqDlgProxyDetail dialog(c.bServer);
        dialog.setHost(QString::fromLatin1(c.host));
        dialog.setUsername(QString::fromLatin1(c.user));
        dialog.show();
        ASSERT_NE(dialog.focusWidget(), nullptr);
        EXPECT_EQ(dialog.focusWidget()->objectName(), QLatin1String(c.focused));
    }
}

} // namespace
