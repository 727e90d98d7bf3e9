#include <app/TqEnvironmentArgs.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> argumentsOf(const char* value)
{
    int argc = -1;
    char** argv = nullptr;
    TqEnvironmentArgs::getArgumentsByEnv(value, "/opt/Plandrel", argc, argv);
    EXPECT_NE(argv, nullptr);
    if (!argv || argc < 1)
        return {};
    EXPECT_STREQ(argv[0], "/opt/Plandrel");
    EXPECT_EQ(argv[argc], nullptr) << "the vector ends with a null entry like main's";
    return std::vector<std::string>(argv + 1, argv + argc);
}

struct EnvironmentRow
{
    const char* why;
    const char* value;
    std::vector<std::string> expected;
};

const EnvironmentRow kRows[] = {
    {"quotes group, escaped quotes are kept, a closing quote then the end give an empty argument",
     R"(-p "My Profile" "a\"b\"c")", {"-p", "My Profile", "a\"b\"c", ""}},
    {"an escaped blank joins", R"(a\ b c)", {"a b", "c"}},
    {"an empty value is one empty argument", "", {""}},
    {"runs of blanks separate once", "a   b", {"a", "b"}},
    {"a trailing blank leaves an empty argument at the end", "a ", {"a", ""}},
    {"text before an opening quote joins the quoted text", R"(x"y z"w)", {"xy z", "w"}},
    {"an empty pair of quotes is an argument", R"("")", {"", ""}},
    {"a backslash escapes a backslash", R"(a\\b)", {"a\\b"}},
    {"a trailing backslash escapes nothing", R"(a\)", {"a"}},
    {"an unterminated quote runs to the end", R"("open text)", {"open text"}},
    {"only the space character separates", "a\tb", {"a\tb"}},
};

} // namespace

TEST(TqEnvironmentArgs, SplitsTheValueIntoArguments)
{
    for (const EnvironmentRow& row : kRows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(argumentsOf(row.value), row.expected);
    }
}

TEST(TqEnvironmentArgs, KeepsEachVectorValidAfterLaterCalls)
{
    int firstCount = 0;
    char** first = nullptr;
    TqEnvironmentArgs::getArgumentsByEnv("one two", "prog", firstCount, first);
    int secondCount = 0;
    char** second = nullptr;
    TqEnvironmentArgs::getArgumentsByEnv("three", "prog", secondCount, second);
    ASSERT_EQ(firstCount, 3);
    EXPECT_STREQ(first[2], "two") << "the application keeps the vector it was given";
    ASSERT_EQ(secondCount, 2);
    EXPECT_STREQ(second[1], "three");
}

TEST(TqEnvironmentArgs, NullValueAndProgramNameAreEmptyTexts)
{
    int argc = 0;
    char** argv = nullptr;
    TqEnvironmentArgs::getArgumentsByEnv(nullptr, nullptr, argc, argv);
    ASSERT_EQ(argc, 2);
    EXPECT_STREQ(argv[0], "");
    EXPECT_STREQ(argv[1], "");
}
