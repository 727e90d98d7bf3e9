#include "TqLispFile.h"

#include "TqLispArguments.h"
#include "TqLispError.h"
#include "TqLispEvaluator.h"
#include "TqLispPrinter.h"

#include <QByteArray>
#include <QString>

namespace {

constexpr std::int32_t kReplacement = 0xFFFD;

} // namespace

std::shared_ptr<CTqLispFile> CTqLispFile::Open(const std::wstring& name, Mode mode)
{
    auto pFile = std::make_shared<CTqLispFile>(name, mode);
    QIODevice::OpenMode flags = QIODevice::ReadOnly;
    if (mode == Mode::Write)
        flags = QIODevice::WriteOnly | QIODevice::Truncate;
    else if (mode == Mode::Append)
        flags = QIODevice::WriteOnly | QIODevice::Append;
    if (name.empty() || !pFile->m_file.open(flags))
        return nullptr;
    if (mode == Mode::Read && pFile->m_file.peek(3) == QByteArray("\xEF\xBB\xBF"))
        pFile->m_file.skip(3);   // an editor's byte-order mark is no text of the file
    return pFile;
}

CTqLispFile::CTqLispFile(const std::wstring& name, Mode mode)
    : m_file(QString::fromStdWString(name)), m_name(name), m_mode(mode)
{
}

CTqLispFile::~CTqLispFile()
{
    Close();
}

bool CTqLispFile::Close()
{
    if (!m_file.isOpen())
        return true;
    const bool bFlushed = m_mode == Mode::Read || m_file.flush();
    m_file.close();
    return bFlushed;
}

bool CTqLispFile::ReadLine(std::wstring& line)
{
    QByteArray bytes = m_file.readLine();
    if (bytes.isEmpty())
        return false;
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    line = QString::fromUtf8(bytes).toStdWString();
    return true;
}

bool CTqLispFile::ReadChar(std::int32_t& code)
{
    char byte = 0;
    if (!m_file.getChar(&byte))
        return false;
    const auto lead = static_cast<unsigned char>(byte);
    if (lead == '\r') {
        char next = 0;
        if (m_file.getChar(&next)) {
            if (next == '\n') {
                code = 10;
                return true;
            }
            m_file.ungetChar(next);
        }
        code = 13;
        return true;
    }
    if (lead < 0x80) {
        code = lead;
        return true;
    }
    int extra = 0;
    std::int32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        code = kReplacement;
        return true;
    }
    for (int i = 0; i < extra; ++i) {
        char next = 0;
        if (!m_file.getChar(&next)) {
            code = kReplacement;
            return true;
        }
        if ((static_cast<unsigned char>(next) & 0xC0) != 0x80) {
            // Not part of this sequence: the start of the next character.
            m_file.ungetChar(next);
            code = kReplacement;
            return true;
        }
        value = (value << 6) | (next & 0x3F);
    }
    code = value <= 0x10FFFF ? value : kReplacement;
    return true;
}

bool CTqLispFile::Write(const std::wstring& text)
{
    const QByteArray bytes = QString::fromStdWString(text).toUtf8();
    return m_file.write(bytes) == bytes.size();
}

CTqLispFile& TqLispFileArgument(const CTqLispValuePtr& pValue)
{
    if (!TqLispIsKind(pValue, CTqLispValue::Kind::File) || !pValue->m_pFile->IsOpen())
        TqLispBadType(L"streamp", pValue);
    return *pValue->m_pFile;
}

void TqLispWriteOut(CTqLispEvaluator& evaluator, const CTqLispArgs& args, std::size_t index,
                    const std::wstring& text)
{
    if (index >= args.size() || !args[index]) {
        evaluator.Write(text);
        return;
    }
    CTqLispFile& file = TqLispFileArgument(args[index]);
    if (file.OpenMode() == CTqLispFile::Mode::Read)
        throw CTqLispError(L"file not open for writing: " + TqLispText(args[index], true));
    if (!file.Write(text))
        throw CTqLispError(L"cannot write to " + TqLispText(args[index], true));
}
