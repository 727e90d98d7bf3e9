#include "TqFileLocationVariables.h"

#include <kit/OdError.h>

#include <QDir>

namespace {

struct Variables
{
    OdString saveFilePath;
    OdString logFilePath;
    OdString xloadPath;
    int language = 0;
};

Variables& variables()
{
    static Variables s_variables;
    return s_variables;
}

// Qt's folder test: QDir("") is the working folder, so an empty value passes.
void setExistingFolder(OdString& variable, const OdString& path, const char* name)
{
    if (path == variable)
        return;
    if (!QDir(path.toQString()).exists())
        throw OdError_InvalidSysvarValue(OdString::fromUtf8(name));
    variable = path;
}

} // namespace

OdString CTqFileLocationVariables::GetSAVEFILEPATH()
{
    return variables().saveFilePath;
}

void CTqFileLocationVariables::SetSAVEFILEPATH(const OdString& path)
{
    setExistingFolder(variables().saveFilePath, path, "SAVEFILEPATH");
}

OdString CTqFileLocationVariables::GetLOGFILEPATH()
{
    return variables().logFilePath;
}

void CTqFileLocationVariables::SetLOGFILEPATH(const OdString& path)
{
    setExistingFolder(variables().logFilePath, path, "LOGFILEPATH");
}

OdString CTqFileLocationVariables::GetXLOADPATH()
{
    return variables().xloadPath;
}

void CTqFileLocationVariables::SetXLOADPATH(const OdString& path)
{
    variables().xloadPath = path;
}

int CTqFileLocationVariables::GetLANGUAGE()
{
    return variables().language;
}

void CTqFileLocationVariables::SetLANGUAGE(int language)
{
    variables().language = language;
}

void CTqFileLocationVariables::Reset()
{
    variables() = Variables();
}
