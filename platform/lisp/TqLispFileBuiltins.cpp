// Files: open, close, and reading and writing them a line or a character at
// a time.
#include "TqLispArguments.h"
#include "TqLispBuiltin.h"
#include "TqLispError.h"
#include "TqLispEvaluator.h"
#include "TqLispFile.h"
#include "TqLispPrinter.h"

#include <QString>

namespace {

// The file a reading built-in was given. Without one it would read the
// keyboard.
CTqLispFile& InputFile(const CTqLispArgs& args)
{
    // TODO(extension-interface input functions): read the keyboard through
    // the document's user input once the interface offers it.
    if (args.empty() || !args[0])
        throw CTqLispError(L"keyboard input is not available: give a file to read");
    CTqLispFile& file = TqLispFileArgument(args[0]);
    if (file.OpenMode() != CTqLispFile::Mode::Read)
        throw CTqLispError(L"file not open for reading: " + TqLispText(args[0], true));
    return file;
}

// (open name mode): mode "r", "w" or "a" in either case; nil when the file
// cannot be opened.
CTqLispValuePtr Open(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    const std::wstring& name = TqLispString(args[0]);
    const QString mode = QString::fromStdWString(TqLispString(args[1])).toLower();
    CTqLispFile::Mode fileMode;
    if (mode == QLatin1String("r"))
        fileMode = CTqLispFile::Mode::Read;
    else if (mode == QLatin1String("w"))
        fileMode = CTqLispFile::Mode::Write;
    else if (mode == QLatin1String("a"))
        fileMode = CTqLispFile::Mode::Append;
    else
        throw CTqLispError(L"bad argument value: " + TqLispText(args[1], true));
    std::shared_ptr<CTqLispFile> pFile = CTqLispFile::Open(name, fileMode);
    if (!pFile)
        return nullptr;
    evaluator.Track(pFile);
    return CTqLispValue::File(std::move(pFile));
}

CTqLispValuePtr Close(CTqLispEvaluator&, const CTqLispArgs& args)
{
    if (!TqLispFileArgument(args[0]).Close())
        throw CTqLispError(L"cannot write to " + TqLispText(args[0], true));
    return nullptr;
}

CTqLispValuePtr ReadLine(CTqLispEvaluator&, const CTqLispArgs& args)
{
    std::wstring line;
    if (!InputFile(args).ReadLine(line))
        return nullptr;
    return CTqLispValue::String(std::move(line));
}

CTqLispValuePtr ReadChar(CTqLispEvaluator&, const CTqLispArgs& args)
{
    std::int32_t code = 0;
    if (!InputFile(args).ReadChar(code))
        return nullptr;
    return CTqLispValue::Integer(code);
}

CTqLispValuePtr WriteLine(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    TqLispWriteOut(evaluator, args, 1, TqLispString(args[0]) + L"\n");
    return args[0];
}

// (write-char code [file]): any Unicode code point, written as UTF-8.
CTqLispValuePtr WriteChar(CTqLispEvaluator& evaluator, const CTqLispArgs& args)
{
    const std::int32_t code = TqLispInteger(args[0]);
    if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        throw CTqLispError(L"bad argument value: " + TqLispText(args[0], true));
    const char32_t character = static_cast<char32_t>(code);
    TqLispWriteOut(evaluator, args, 1, QString::fromUcs4(&character, 1).toStdWString());
    return args[0];
}

} // namespace

const std::vector<TqLispBuiltin> kTqLispFileBuiltins = {
    {L"OPEN", 2, 2, Open},
    {L"CLOSE", 1, 1, Close},
    {L"READ-LINE", 0, 1, ReadLine},
    {L"READ-CHAR", 0, 1, ReadChar},
    {L"WRITE-LINE", 1, 2, WriteLine},
    {L"WRITE-CHAR", 1, 2, WriteChar},
};
