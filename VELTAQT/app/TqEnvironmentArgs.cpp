#include "TqEnvironmentArgs.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The application object keeps the vector it was given for its whole life, so
// every vector built here is kept until the process ends.
struct ArgumentStore
{
    std::mutex mutex;
    std::vector<std::unique_ptr<char[]>> strings;
    std::vector<std::unique_ptr<char*[]>> vectors;
};

ArgumentStore& store()
{
    static ArgumentStore s_store;
    return s_store;
}

std::vector<std::string> split(const char* value)
{
    std::vector<std::string> arguments;
    std::string current;
    bool inQuotes = false;
    bool escaped = false;
    const auto finish = [&] {
        arguments.push_back(current);
        current.clear();
    };
    for (const char* p = value ? value : ""; *p; ++p) {
        const char c = *p;
        if (escaped) {
            current += c;
            escaped = false;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '"') {
            // Opening quotes join what came before; closing quotes end the
            // argument, so "" is an argument of its own.
            if (inQuotes)
                finish();
            inQuotes = !inQuotes;
        } else if (c == ' ' && !inQuotes) {
            if (!current.empty())
                finish();
        } else {
            current += c;
        }
    }
    finish();
    return arguments;
}

char* keep(ArgumentStore& s, const char* text)
{
    const std::size_t size = std::strlen(text) + 1;
    s.strings.push_back(std::make_unique<char[]>(size));
    std::memcpy(s.strings.back().get(), text, size);
    return s.strings.back().get();
}

} // namespace

void TqEnvironmentArgs::getArgumentsByEnv(const char* value, const char* programName, int& argc,
                                          char**& argv)
{
    const std::vector<std::string> arguments = split(value);
    ArgumentStore& s = store();
    const std::lock_guard<std::mutex> lock(s.mutex);
    const std::size_t count = arguments.size() + 1;
    s.vectors.push_back(std::make_unique<char*[]>(count + 1));   // null-terminated like main's
    char** vector = s.vectors.back().get();
    vector[0] = keep(s, programName ? programName : "");
    for (std::size_t i = 0; i < arguments.size(); ++i)
        vector[i + 1] = keep(s, arguments[i].c_str());
    vector[count] = nullptr;
    argc = static_cast<int>(count);
    argv = vector;
}
