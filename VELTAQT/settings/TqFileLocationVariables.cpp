#include "TqFileLocationVariables.h"

#include <kit/OdError.h>

#include <QDir>
#include <QStandardPaths>
#include <QStringList>

#include <utility>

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

CTqFileLocationVariables::FolderTest& folderTest()
{
    static CTqFileLocationVariables::FolderTest s_test;
    return s_test;
}

bool folderExists(const QString& path)
{
    const CTqFileLocationVariables::FolderTest& test = folderTest();
    return test ? test(path) : QDir(path).exists();
}

// Qt's folder test: QDir("") is the working folder, so an empty value passes.
void setExistingFolder(OdString& variable, const OdString& path, const char* name)
{
    if (path == variable)
        return;
    if (!folderExists(path.toQString()))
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

OdString CTqFileLocationVariables::GetMYDOCUMENTSPREFIX()
{
    // Never the working folder: a missing documents location stays empty
    // and its users decide what to do without one.
    const QStringList locations =
        QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    return locations.isEmpty() ? OdString() : OdString(locations.first());
}

int CTqFileLocationVariables::GetLANGUAGE()
{
    return variables().language;
}

void CTqFileLocationVariables::SetLANGUAGE(int language)
{
    variables().language = language;
}

bool CTqFileLocationVariables::IsDirExists(const OdString& path)
{
    return folderExists(path.toQString());
}

OdString& CTqFileLocationVariables::StoredSAVEFILEPATH()
{
    return variables().saveFilePath;
}

OdString& CTqFileLocationVariables::StoredLOGFILEPATH()
{
    return variables().logFilePath;
}

OdString& CTqFileLocationVariables::StoredXLOADPATH()
{
    return variables().xloadPath;
}

int& CTqFileLocationVariables::StoredLANGUAGE()
{
    return variables().language;
}

void CTqFileLocationVariables::Reset()
{
    variables() = Variables();
}

void CTqFileLocationVariables::SetFolderTest(FolderTest test)
{
    folderTest() = std::move(test);
}
