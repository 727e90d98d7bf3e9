#pragma once

#include <kit/TqExport.h>

#include <kernel/TqModule.h>
#include <kernel/TqString.h>

#include <vector>

class CTqDocument;
class CTqSettings;

// One add-in application of the add-in list: its type, why it is loaded,
// its file and how its last load went. The list owns its records and
// deletes them, so reference counting does nothing here. Setting the file
// name changes neither the application name nor the type; only the
// constructor derives them.
class TQ_EXPORT CTqAppInfoImpl : public CTqAppInfo
{
public:
    CTqAppInfoImpl() = default;
    // A record of the file: the application name is the file's last path
    // component in upper case (its complete base name, then "." and the
    // last extension when there is one); the type follows the last
    // extension, letter case ignored.
    explicit CTqAppInfoImpl(const CTqString& fileName);

    void addRef() override {}
    void release() override {}

    // The type of a file by its last extension (without the dot).
    static int TypeOfExtension(const QString& suffix);

    // The words of the settings. Type words are compared exactly; any other
    // word reads as type 0. Any reasons word but the six reads as "DISABLE",
    // and a value that is not one of the six single bits writes as empty.
    static CTqString ConvertApplicationType(int type);
    static int ConvertApplicationType(const CTqString& word);
    static CTqString ConvertLoadReasons(int reasons);
    static int ConvertLoadReasons(const CTqString& word);

    // The value names of a record's settings group.
    static CTqString GetAppNameKey() { return CTqString(L"Name"); }
    static CTqString GetTypeKey() { return CTqString(L"Type"); }
    static CTqString GetReasonsKey() { return CTqString(L"Reasons"); }
    static CTqString GetFileNameKey() { return CTqString(L"File"); }
    static CTqString GetAppDescKey() { return CTqString(L"Description"); }
    static CTqString GetGroupNameKey() { return CTqString(L"Group"); }
    static CTqString GetGlobalNameKey() { return CTqString(L"GlobalName"); }
    static CTqString GetLocalNameKey() { return CTqString(L"LocalName"); }

    // CTqAppInfo
    int GetType() const override { return m_type; }
    void SetType(int type) override { m_type = type; }
    int GetLoadReasons() const override { return m_loadReasons; }
    void SetLoadReasons(int reasons) override { m_loadReasons = reasons; }
    CTqString GetFileName() const override { return m_fileName; }
    void SetFileName(const CTqString& fileName) override { m_fileName = fileName; }
    CTqString GetAppName() const override { return m_appName; }
    void SetAppName(const CTqString& appName) override { m_appName = appName; }
    CTqString GetAppDesc() const override { return m_description; }
    void SetAppDesc(const CTqString& description) override { m_description = description; }
    void SetManaged(bool bManaged) override { m_bManaged = bManaged; }
    bool IsManaged() const override { return m_bManaged; }
    // Reads type, reasons, file and description of the group; the name is
    // the list's to read, as it makes the record from it.
    bool Load(CTqSettings* pSettings, const CTqString& group) override;
    // Writes "Name" (the file name, not the application name), "Type",
    // "Reasons", "File" and, when there is one, "Description".
    bool Save(CTqSettings* pSettings, const CTqString& group) override;
    void SetGlobalCommandNames(const std::vector<CTqString>& names) override
    {
        m_globalNames = names;
    }
    std::vector<CTqString> GetGlobalCommandNames() const override { return m_globalNames; }
    void SetLocalCommandNames(const std::vector<CTqString>& names) override
    {
        m_localNames = names;
    }
    std::vector<CTqString> GetLocalCommandNames() const override { return m_localNames; }
    void SetGroupNames(const std::vector<CTqString>& names) override { m_groupNames = names; }
    std::vector<CTqString> GetGroupNames() const override { return m_groupNames; }
    int GetStatus() const override { return m_status; }
    void SetStatus(int status) override { m_status = status; }
    // A LISP file runs in the document's LISP engine (with no engine to run
    // it in, it counts as loaded); a native library goes to the kernel's
    // add-on manager when the product offers the native interface. Kit and
    // extended-interface modules never load into a document: failed.
    bool Load(CTqDocument* pDocument) override;
    // A loaded LISP file becomes not loaded; any other loaded record cannot
    // be taken out (false, still loaded). A record not loaded: true.
    bool Unload(CTqDocument* pDocument) override;

private:
    int m_type = kOtherType;
    int m_loadReasons = kLoad;
    CTqString m_appName;
    CTqString m_fileName;             // the path, unchanged
    CTqString m_description;
    std::vector<CTqString> m_groupNames;    // not saved
    std::vector<CTqString> m_globalNames;   // not saved
    std::vector<CTqString> m_localNames;    // not saved
    int m_status = kNotLoaded;
    bool m_bManaged = false;
};
