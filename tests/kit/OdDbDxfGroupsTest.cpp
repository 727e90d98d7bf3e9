#include <kit/OdDbDxfGroupFiler.h>
#include <kit/OdDbDxfGroups.h>
#include <kit/OdError.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A binary DXF file of the 2000 format on (two-byte codes), group by group.
class BinaryFile
{
public:
    BinaryFile() { m_bytes.append(OdDbDxfGroups::kBinarySentinel, sizeof(OdDbDxfGroups::kBinarySentinel)); }

    BinaryFile& text(int code, const std::string& value)
    {
        putCode(code);
        m_bytes += value;
        m_bytes.push_back('\0');
        m_ends.push_back(m_bytes.size());
        return *this;
    }
    template <typename T>
    BinaryFile& number(int code, T value)
    {
        putCode(code);
        char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        m_bytes.append(bytes, sizeof(T));
        m_ends.push_back(m_bytes.size());
        return *this;
    }
    BinaryFile& chunk(int code, const std::string& bytes)
    {
        putCode(code);
        m_bytes.push_back(static_cast<char>(bytes.size()));
        m_bytes += bytes;
        m_ends.push_back(m_bytes.size());
        return *this;
    }
    const std::string& bytes() const { return m_bytes; }
    // Where each group ends.
    const std::vector<std::size_t>& ends() const { return m_ends; }

private:
    void putCode(int code)
    {
        const auto value = static_cast<std::int16_t>(code);
        m_bytes.append(reinterpret_cast<const char*>(&value), 2);
    }

    std::string m_bytes;
    std::vector<std::size_t> m_ends;
};

OdString errorOf(const std::string& bytes, bool tolerant = false)
{
    try {
        OdDbDxfGroups::parse(bytes, tolerant);
    } catch (const OdError& error) {
        return error.context();
    }
    return OdString();
}

} // namespace

TEST(DxfGroups, BinaryValuesAreReadInPlaceAndGiveTheTextOfAnAsciiFile)
{
    const std::string chunk("\x00\x1f\xa0\xff", 4);
    const BinaryFile file = BinaryFile()
                                .text(0, "SECTION")
                                .number<double>(10, 1.5)
                                .number<double>(40, 2.0)
                                .number<double>(41, 1e300)
                                .number<std::int16_t>(70, -2)
                                .number<std::int32_t>(90, 123456789)
                                .number<std::int64_t>(160, -9000000000LL)
                                .number<std::uint8_t>(290, 1)
                                .chunk(310, chunk)
                                .text(5, "1F")
                                .text(1, "")
                                .text(0, "EOF");
    const OdDbDxfGroups groups = OdDbDxfGroups::parse(file.bytes());
    ASSERT_TRUE(groups.isBinaryFile());
    ASSERT_EQ(groups.size(), 12u);

    const struct
    {
        int code;
        const char* text;       // as an ASCII file holds it
        std::size_t rawSize;    // of the value as the file holds it
    } rows[] = {
        {0, "SECTION", 7}, {10, "1.5", 8}, {40, "2.0", 8}, {41, "1e+300", 8},
        {70, "-2", 2}, {90, "123456789", 4}, {160, "-9000000000", 8}, {290, "1", 1},
        {310, "001FA0FF", 4}, {5, "1F", 2}, {1, "", 0}, {0, "EOF", 3},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("group " + std::to_string(i));
        EXPECT_EQ(groups.code(i), rows[i].code);
        EXPECT_EQ(groups.text(i), rows[i].text);
        EXPECT_EQ(groups.value(i).size(), rows[i].rawSize);
        // The filer reads the numbers from their bytes as it reads them
        // from an ASCII file's text.
        const OdDbDxfGroups ascii = OdDbDxfGroups::parse(std::to_string(rows[i].code) + "\n" + rows[i].text + "\n");
        const OdDbDxfGroups::Kind kind = OdDbDxfGroups::kindOf(rows[i].code);
        if (kind == OdDbDxfGroups::kDouble) {
            EXPECT_EQ(OdDbDxfGroupFiler::toDouble(groups, i), OdDbDxfGroupFiler::toDouble(ascii, 0));
        } else if (kind == OdDbDxfGroups::kString) {
            EXPECT_EQ(OdDbDxfGroupFiler::toString(groups, i), OdDbDxfGroupFiler::toString(ascii, 0));
        } else if (kind != OdDbDxfGroups::kBinary) {
            EXPECT_EQ(OdDbDxfGroupFiler::toInt(groups, i), OdDbDxfGroupFiler::toInt(ascii, 0));
        }
    }
    EXPECT_EQ(groups.value(8), chunk);
    // A whole real read as an integer is taken; a fraction is no integer.
    EXPECT_EQ(OdDbDxfGroupFiler::toInt(groups, 2), 2);
    EXPECT_THROW(OdDbDxfGroupFiler::toInt(groups, 1), OdError);
    EXPECT_EQ(groups.zeroGroups(), 2u);
    EXPECT_EQ(groups.highestHandle(), 0x1Fu);
}

TEST(DxfGroups, ABinaryFileCutAnywhereFailsAsCutShortOrKeepsTheWholeGroupsBeforeTheCut)
{
    const BinaryFile file = BinaryFile()
                                .text(0, "SECTION")
                                .text(2, "HEADER")
                                .number<double>(10, 3.25)
                                .number<std::int16_t>(70, 7)
                                .number<std::int32_t>(90, 9)
                                .chunk(310, "abc")
                                .text(0, "ENDSEC");
    const OdDbDxfGroups whole = OdDbDxfGroups::parse(file.bytes());
    const std::size_t start = sizeof(OdDbDxfGroups::kBinarySentinel);
    for (std::size_t length = start + 1; length < file.bytes().size(); ++length) {
        SCOPED_TRACE("cut to " + std::to_string(length) + " bytes");
        const std::string cut = file.bytes().substr(0, length);
        const auto& ends = file.ends();
        const std::size_t wholeGroups =
            static_cast<std::size_t>(std::upper_bound(ends.begin(), ends.end(), length) - ends.begin());
        const bool inGroup = std::find(ends.begin(), ends.end(), length) == ends.end();
        // Between groups the file is sound as far as it goes: only the
        // reader, missing the sections' ends, can tell.
        EXPECT_EQ(errorOf(cut).find(L"cut short") >= 0, inGroup);
        const OdDbDxfGroups tolerant = OdDbDxfGroups::parse(cut, true);
        EXPECT_EQ(tolerant.damaged(), inGroup);
        ASSERT_EQ(tolerant.size(), wholeGroups);
        for (std::size_t i = 0; i < tolerant.size(); ++i)
            EXPECT_EQ(tolerant.text(i), whole.text(i));
    }
}

TEST(DxfGroups, ValuesOfAnyLengthKeepTheirLengthAndTheGroupsAfterThem)
{
    // Lengths about where the index stops holding them itself.
    for (const std::size_t length : {65534u, 65535u, 65536u, 200000u}) {
        SCOPED_TRACE(std::to_string(length) + " bytes");
        const std::string longText(length, 'x');
        const std::string ascii = "1\n" + longText + "\n  1\nshort\n1\n" + longText + "y\n";
        const OdDbDxfGroups groups = OdDbDxfGroups::parse(ascii);
        ASSERT_EQ(groups.size(), 3u);
        EXPECT_EQ(groups.value(0), longText);
        EXPECT_EQ(groups.value(1), "short");
        EXPECT_EQ(groups.value(2), longText + "y");

        // The first group tells a binary file's code size: 0 SECTION.
        const OdDbDxfGroups binary = OdDbDxfGroups::parse(
            BinaryFile().text(0, "SECTION").text(1, longText).number<double>(40, 0.5).bytes());
        ASSERT_EQ(binary.size(), 3u);
        EXPECT_EQ(binary.value(1), longText);
        EXPECT_EQ(binary.text(2), "0.5");
    }
}

TEST(DxfGroups, ValuesJustShortAndJustLongKeepTheirBytesInEveryFormOfFile)
{
    // About where a value stops being short enough for the index to hold
    // its length, in each way a value can end: a line feed, a carriage
    // return and line feed, the end of the file, a NUL, a chunk's length.
    for (const std::size_t length : {0u, 1u, 29u, 30u, 31u, 32u, 33u, 254u, 255u}) {
        SCOPED_TRACE(std::to_string(length) + " bytes");
        std::string value(length, 'v');
        for (std::size_t k = 0; k < length; ++k)
            value[k] = static_cast<char>('a' + k % 26);
        const std::string after = "x";
        for (const char* eol : {"\n", "\r\n"}) {
            SCOPED_TRACE(eol[0] == '\r' ? "CR LF" : "LF");
            const std::string lf = eol;
            // (An empty last line without its end is no value at all.)
            const std::string last = length > 0 ? "  1" + lf + value : std::string();
            const OdDbDxfGroups ascii =
                OdDbDxfGroups::parse("  1" + lf + value + lf + "  1" + lf + after + lf + last);
            ASSERT_EQ(ascii.size(), length > 0 ? 3u : 2u);
            EXPECT_EQ(ascii.value(0), value);
            EXPECT_EQ(ascii.value(1), after);
            if (length > 0) {
                EXPECT_EQ(ascii.value(2), value) << "the last line, without an end";
            }
        }
        BinaryFile file;
        file.text(0, "SECTION").text(1, value).chunk(310, value.substr(0, 255)).number<OdInt16>(70, 7);
        const OdDbDxfGroups binary = OdDbDxfGroups::parse(file.bytes());
        ASSERT_EQ(binary.size(), 4u);
        EXPECT_EQ(binary.value(1), value);
        EXPECT_EQ(binary.value(2), value.substr(0, 255));
        EXPECT_EQ(binary.integer(3), 7);
    }
}
