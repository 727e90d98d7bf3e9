#include "TqUtilsBase.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>

#include <pwd.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace {

QMutex s_userNameMutex;
CTqString s_userNameOverride;
CTqUtilsBase::AccountNameLookup s_accountNameLookup;

CTqString passwordDatabaseName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* pFound = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &pFound) != 0 || !pFound)
        return CTqString();
    return CTqString::from_ansi_str(pFound->pw_name);
}

} // namespace

CTqString CTqUtilsBase::getenv(const char* name, bool* pExists)
{
    const bool bExists = name && *name && qEnvironmentVariableIsSet(name);
    if (pExists)
        *pExists = bExists;
    if (!bExists)
        return CTqString();
    return CTqString::from_ansi_str(qgetenv(name).constData());
}

CTqString CTqUtilsBase::getenvW(const OdChar* name, bool* pExists)
{
    const CTqString wideName(name);
    return getenv(wideName.ansi_str(), pExists);
}

CTqString CTqUtilsBase::getUserName()
{
    AccountNameLookup lookup;
    {
        QMutexLocker lock(&s_userNameMutex);
        if (!s_userNameOverride.isEmpty())
            return s_userNameOverride;
        lookup = s_accountNameLookup;
    }
    for (const char* variable : {"USER", "LOGNAME"}) {
        const CTqString name = getenv(variable);
        if (!name.isEmpty())
            return name;
    }
    return lookup ? lookup() : passwordDatabaseName();
}

void CTqUtilsBase::SetUserName(const CTqString& name)
{
    QMutexLocker lock(&s_userNameMutex);
    s_userNameOverride = name;
}

void CTqUtilsBase::SetAccountNameLookup(AccountNameLookup lookup)
{
    QMutexLocker lock(&s_userNameMutex);
    s_accountNameLookup = std::move(lookup);
}
