// The getters and setters of the file locations.

#include "TqSystemFilesImpl.h"

#include "TqFileLocationVariables.h"

#include <kernel/TqUtils.h>

#include <QDir>

namespace {

// Trailing separators dropped, then exactly one added; an empty folder, or
// one of separators only, stays empty.
CTqString folderForm(CTqString path)
{
    path.trimRight(L"/\\");
    if (!path.isEmpty())
        path += CTqString(QString(QDir::separator()));
    return path;
}

std::vector<CTqString> folderForm(const std::vector<CTqString>& paths)
{
    std::vector<CTqString> folders;
    folders.reserve(paths.size());
    for (const CTqString& path : paths)
        folders.push_back(folderForm(path));
    return folders;
}

// A cleared location stays empty, so its per-language default is reached
// again; anything else is stored cleaned, with one trailing "/".
CTqString cleanFolder(const CTqString& path)
{
    if (path.isEmpty())
        return CTqString();
    QString cleaned = QDir::cleanPath(path.toQString());
    if (!cleaned.endsWith(QLatin1Char('/')))
        cleaned += QLatin1Char('/');
    return CTqString(cleaned);
}

} // namespace

// How a getter gives its member's value, by the table's "get" column.
#define TQ_SYSTEM_FILES_GET_stored(member) member
#define TQ_SYSTEM_FILES_GET_folder(member) folderForm(member)
#define TQ_SYSTEM_FILES_GET_language(member) LanguageDefault(member, member##Defaults)
// How a setter keeps its value, by the table's "set" column.
#define TQ_SYSTEM_FILES_SET_stored(value) value
#define TQ_SYSTEM_FILES_SET_cleanFolder(value) cleanFolder(value)

#define TQ_SYSTEM_FILES_TYPE_List std::vector<CTqString>
#define TQ_SYSTEM_FILES_TYPE_Text CTqString
#define TQ_SYSTEM_FILES_TYPE_TextGetOnly CTqString

#define TQ_SYSTEM_FILES_GETTER(NAME, type, member, get)                  \
    type CTqSystemFilesImpl::Get##NAME() const                           \
    {                                                                    \
        return TQ_SYSTEM_FILES_GET_##get(member);                        \
    }
#define TQ_SYSTEM_FILES_GETTER_stored TQ_SYSTEM_FILES_GETTER
#define TQ_SYSTEM_FILES_GETTER_folder TQ_SYSTEM_FILES_GETTER
#define TQ_SYSTEM_FILES_GETTER_language TQ_SYSTEM_FILES_GETTER
#define TQ_SYSTEM_FILES_GETTER_custom(NAME, type, member, get)

#define TQ_SYSTEM_FILES_SETTER(NAME, type, member, set)                  \
    void CTqSystemFilesImpl::Set##NAME(const type& value)                \
    {                                                                    \
        member = TQ_SYSTEM_FILES_SET_##set(value);                       \
    }
#define TQ_SYSTEM_FILES_SETTER_stored TQ_SYSTEM_FILES_SETTER
#define TQ_SYSTEM_FILES_SETTER_cleanFolder TQ_SYSTEM_FILES_SETTER
#define TQ_SYSTEM_FILES_SETTER_custom(NAME, type, member, set)
#define TQ_SYSTEM_FILES_SETTER_none(NAME, type, member, set)

#define TQ_SYSTEM_FILE(NAME, shape, member, get, set)                                     \
    TQ_SYSTEM_FILES_GETTER_##get(NAME, TQ_SYSTEM_FILES_TYPE_##shape, member, get)          \
    TQ_SYSTEM_FILES_SETTER_##set(NAME, TQ_SYSTEM_FILES_TYPE_##shape, member, set)
#include <TqSystemFilesTable.inc>

#undef TQ_SYSTEM_FILES_GET_stored
#undef TQ_SYSTEM_FILES_GET_folder
#undef TQ_SYSTEM_FILES_GET_language
#undef TQ_SYSTEM_FILES_SET_stored
#undef TQ_SYSTEM_FILES_SET_cleanFolder
#undef TQ_SYSTEM_FILES_TYPE_List
#undef TQ_SYSTEM_FILES_TYPE_Text
#undef TQ_SYSTEM_FILES_TYPE_TextGetOnly
#undef TQ_SYSTEM_FILES_GETTER
#undef TQ_SYSTEM_FILES_GETTER_stored
#undef TQ_SYSTEM_FILES_GETTER_folder
#undef TQ_SYSTEM_FILES_GETTER_language
#undef TQ_SYSTEM_FILES_GETTER_custom
#undef TQ_SYSTEM_FILES_SETTER
#undef TQ_SYSTEM_FILES_SETTER_stored
#undef TQ_SYSTEM_FILES_SETTER_cleanFolder
#undef TQ_SYSTEM_FILES_SETTER_custom
#undef TQ_SYSTEM_FILES_SETTER_none

// The rows written by hand: values kept in the file-location variables, and
// values computed on each call.

CTqString CTqSystemFilesImpl::GetAutosavePath() const
{
    return folderForm(CTqString(CTqFileLocationVariables::GetSAVEFILEPATH()));
}

void CTqSystemFilesImpl::SetAutosavePath(const CTqString& path)
{
    CTqFileLocationVariables::SetSAVEFILEPATH(path);
}

CTqString CTqSystemFilesImpl::GetProjectFilePath(const CTqString&) const
{
    return CTqString();
}

void CTqSystemFilesImpl::SetProjectFilePath(const CTqString&, const CTqString&) {}

CTqString CTqSystemFilesImpl::GetLogFilePath() const
{
    return CTqString(CTqFileLocationVariables::GetLOGFILEPATH());
}

void CTqSystemFilesImpl::SetLogFilePath(const CTqString& path)
{
    CTqFileLocationVariables::SetLOGFILEPATH(path);
}

CTqString CTqSystemFilesImpl::GetTempXRefPath() const
{
    return folderForm(CTqString(CTqFileLocationVariables::GetXLOADPATH()));
}

void CTqSystemFilesImpl::SetTempXRefPath(const CTqString& path)
{
    CTqFileLocationVariables::SetXLOADPATH(path);
}

CTqString CTqSystemFilesImpl::GetApplicationPath() const
{
    return CTqString(CTqUtils::applicationFilePath());
}

CTqString CTqSystemFilesImpl::GetUserDataPath() const
{
    return GetPath(UserData, WithVersion);
}
