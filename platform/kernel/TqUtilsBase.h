#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <functional>

// Machine facts every part of the program asks for: environment variables
// and the user's login name. The user name is a seam tests set.
class TQ_EXPORT CTqUtilsBase
{
public:
    // The variable's value in the locale's encoding. *pExists (when given)
    // tells an unset variable (false) from one set to the empty text (true).
    static CTqString getenv(const char* name, bool* pExists = nullptr);
    static CTqString getenvW(const OdChar* name, bool* pExists = nullptr);

    // The login name: what SetUserName stored, else $USER, else $LOGNAME,
    // else the password database's entry for the effective user; empty only
    // when none of them knows.
    static CTqString getUserName();
    static void SetUserName(const CTqString& name);   // empty restores the real one

    // The last resort of getUserName: the account database's name for the
    // effective user. A test replaces it so that the answer does not depend
    // on the machine's accounts; an empty function restores the database.
    using AccountNameLookup = std::function<CTqString()>;
    static void SetAccountNameLookup(AccountNameLookup lookup);
};
