#include "support/TqPrinters.h"

#include <kit/OdString.h>

#include <QString>

#include <string>
#include <vector>

#include <gtest/gtest.h>

TEST(OdString, ConvertsThroughUtf8QStringAndCodePages)
{
    const OdString text(L"Gr\u00fc\u00dfe \U0001F600 \u4e2d");
    EXPECT_EQ(OdString::fromUtf8(text.toUtf8()), text);
    EXPECT_EQ(OdString(text.toQString()), text);
    EXPECT_EQ(text.toQString().size(), 10) << "a non-BMP character is a surrogate pair in Qt";
    EXPECT_EQ(text.getLength(), 9) << "but one kit character";

    // Each way, whatever the text holds, as Qt's general conversion does it.
    const std::vector<QString> texts = {
        QString(), QStringLiteral("plain"), QString::fromUtf8("\xf0\x9f\x98\x80 at the start"),
        QStringLiteral("at the end ") + QChar(0xD83D) + QChar(0xDE00),
        QStringLiteral("lone ") + QChar(0xD800) + QStringLiteral(" high"),
        QStringLiteral("lone ") + QChar(0xDC00) + QStringLiteral(" low"),
        QStringLiteral("top of the plane ") + QChar(0xFFFF),
    };
    for (const QString& qtext : texts) {
        SCOPED_TRACE(qtext.toStdString());
        EXPECT_EQ(OdString(qtext).toStdWString(), qtext.toStdWString());
        EXPECT_EQ(OdString(qtext).toQString(), QString::fromStdWString(qtext.toStdWString()));
    }
    const std::wstring beyond = {L'a', static_cast<wchar_t>(0x110000), L'b'};
    EXPECT_EQ(OdString(beyond.c_str()).toQString(), QString::fromStdWString(beyond));

    const OdString latin(L"caf\u00e9");
    EXPECT_EQ(latin.toCodePage(CP_ANSI_1252), std::string("caf\xe9"));
    EXPECT_EQ(OdString("caf\xe9", CP_ANSI_1252), latin);
    EXPECT_EQ(OdString(L"\u4e2d").toCodePage(CP_ANSI_1252), "?");
    EXPECT_TRUE(OdString(static_cast<const char*>(nullptr), CP_UTF_8).isEmpty());
    EXPECT_TRUE(OdString(static_cast<const OdChar*>(nullptr)).isEmpty());
}

TEST(OdString, ComparesAndFoldsCase)
{
    EXPECT_LT(OdString(L"abc").compare(L"abd"), 0);
    EXPECT_GT(OdString(L"b").compare(L"B"), 0) << "exact comparison is by code point";
    EXPECT_EQ(OdString(L"\u00c4bc").iCompare(L"\u00e4BC"), 0);
    EXPECT_LT(OdString(L"ab").iCompare(L"ABC"), 0);
    EXPECT_EQ(OdString(L"stra\u00dfe").makeUpper(), OdString(L"STRA\u00dfE"))
        << "simple case mapping keeps the length";
    EXPECT_EQ(OdString(L"\u0130X").makeLower().getLength(), 2);
}

TEST(OdString, CutsSearchesAndEdits)
{
    const OdString text(L"one;two;three");
    EXPECT_EQ(text.left(3), OdString(L"one"));
    EXPECT_EQ(text.right(5), OdString(L"three"));
    EXPECT_EQ(text.mid(4, 3), OdString(L"two"));
    EXPECT_EQ(text.mid(50), OdString());
    EXPECT_EQ(text.left(-2), OdString());
    EXPECT_EQ(text.right(99), text);
    EXPECT_EQ(text.find(L';'), 3);
    EXPECT_EQ(text.find(L"three"), 8);
    EXPECT_EQ(text.find(L';', 99), -1);
    EXPECT_EQ(text.reverseFind(L';'), 7);
    EXPECT_EQ(text.findOneOf(L"xyt"), 4);

    OdString edited(L"  a/b\\  ");
    edited.trimLeft().trimRight();
    EXPECT_EQ(edited, OdString(L"a/b\\"));
    edited.trimRight(L"/\\");
    EXPECT_EQ(edited, OdString(L"a/b"));

    OdString replaced(L"aaa");
    EXPECT_EQ(replaced.replace(L"a", L"aa"), 3) << "a replacement is never searched again";
    EXPECT_EQ(replaced, OdString(L"aaaaaa"));
    EXPECT_EQ(replaced.remove(L'a'), 6);
    EXPECT_TRUE(replaced.isEmpty());
}

TEST(OdString, FormatsWideAndLongTexts)
{
    OdString text;
    text.format(L"%ls=%d (%.2f)", L"WIDTH", 42, 1.5);
    EXPECT_EQ(text, OdString(L"WIDTH=42 (1.50)"));

    const std::wstring longText(5000, L'x');
    text.format(L"[%ls]", longText.c_str());
    EXPECT_EQ(text.getLength(), 5002) << "a text longer than the first buffer is not cut";
}
