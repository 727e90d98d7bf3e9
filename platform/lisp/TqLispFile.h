#pragma once

#include "TqLispValue.h"

#include <QFile>

#include <cstdint>
#include <memory>
#include <string>

// A file a LISP program opened: UTF-8 text, read or written a line or a
// character at a time. A line ends with "\n" when written; "\r\n" reads as
// one line end. Closing flushes what was written; the destructor closes, so
// a descriptor nothing refers to any more leaves its data on disk.
class CTqLispFile
{
public:
    enum class Mode
    {
        Read,
        Write,    // from empty
        Append,
    };

    // The file of that name (relative to the current folder) opened in
    // mode; null when it cannot be.
    static std::shared_ptr<CTqLispFile> Open(const std::wstring& name, Mode mode);
    CTqLispFile(const std::wstring& name, Mode mode);
    ~CTqLispFile();
    CTqLispFile(const CTqLispFile&) = delete;
    CTqLispFile& operator=(const CTqLispFile&) = delete;

    const std::wstring& Name() const { return m_name; }
    Mode OpenMode() const { return m_mode; }
    bool IsOpen() const { return m_file.isOpen(); }
    // False when what was written could not all be written out; the file
    // is closed either way.
    bool Close();

    // The next line without its line end; false at the end of the file.
    bool ReadLine(std::wstring& line);
    // The code of the next character, 10 for a line end; false at the end.
    // A byte that starts no valid UTF-8 sequence reads as U+FFFD.
    bool ReadChar(std::int32_t& code);
    // False when the file took less than all of it.
    bool Write(const std::wstring& text);

private:
    QFile m_file;
    std::wstring m_name;   // as the program gave it
    Mode m_mode;
};

// The open file a built-in's argument names. Any other value, and a
// descriptor already closed, is the dialect's "bad argument type: streamp".
CTqLispFile& TqLispFileArgument(const CTqLispValuePtr& pValue);
// Writes text to the file given as args[index], or on the command line when
// that argument is absent or nil.
void TqLispWriteOut(CTqLispEvaluator& evaluator, const CTqLispArgs& args, std::size_t index,
                    const std::wstring& text);
