#pragma once

#include <kit/TqExport.h>

#include "TqSettingsTemporaryStorage.h"
#include "TqTypedSettings.h"

#include <kernel/TqSettings.h>
#include <kernel/TqString.h>

#include <QByteArray>
#include <QMap>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class QIODevice;

// One settings file of the program, kept in memory as a tree of groups and
// keys and stored as a whole in the program's XML settings format. Reads and
// writes only touch the tree; SyncRead replaces the tree by the file and
// SyncWrite replaces the file by the tree, atomically. Group and key names
// are case-insensitive and kept in lower case; texts carry path tokens on
// disk and full folders in memory.
class TQ_EXPORT CTqSettingsImpl : public CTqTypedSettings
{
public:
    // Names the file of a profile's settings: (scope, profile name, backup
    // copy) -> path, or empty when it does not know the profile.
    using FileNameResolver =
        std::function<CTqString(QSettings::Scope, const CTqString&, bool)>;
    // The comment lines every XML file of the program begins with.
    using XmlWarningSource = std::function<QStringList()>;
    // Tells the user of a problem with a settings file.
    using ProblemReporter = std::function<void(const QString&)>;

    // nameOrPath: a profile's folder name (no separator; empty for the fixed
    // profile), which only the resolver turns into a file, none when it
    // cannot; or a path: an existing file, else what the resolver makes of
    // it, else the path itself. Nothing is read until SyncRead.
    CTqSettingsImpl(QSettings::Scope scope, const CTqString& nameOrPath, bool bBackupCopy);
    ~CTqSettingsImpl() override;

    CTqSettingsImpl(const CTqSettingsImpl&) = delete;
    CTqSettingsImpl& operator=(const CTqSettingsImpl&) = delete;

    // Registers the format "xml" with QSettings (once per process: Qt keeps
    // registrations until exit), so that every QSettings user reads and
    // writes this format; OnDestroy withdraws the number from XmlFormat().
    static void OnCreate();
    static void OnDestroy();
    // QSettings::InvalidFormat outside OnCreate/OnDestroy.
    static QSettings::Format XmlFormat();

    // Seams for the services that name files, supply the warning comments
    // and reach the user; an empty function restores the default (no
    // resolver, no comments, standard error).
    static void SetFileNameResolver(FileNameResolver resolver);
    static void SetXmlWarningSource(XmlWarningSource source);
    static void SetProblemReporter(ProblemReporter reporter);

    QString FileName() const { return m_fileName; }
    bool IsBackupCopy() const { return m_bBackupCopy; }

    void BeginLoad();   // SyncRead
    void EndLoad() {}
    void BeginSave() {}
    bool EndSave();     // SyncWrite

    // The file replaces the tree. A missing or empty file gives an empty
    // tree. A damaged file gives the keys parsed before the fault, a copy of
    // it beside it ("<file>.damaged", or the first free ".damaged.<n>") and
    // one report; the result is then false and LastError says why.
    bool SyncRead();
    // The tree replaces the file through a temporary file and a rename.
    // False (reported, LastError set) when the file could not be written or
    // there is none; the old file then stays as it was.
    bool SyncWrite();
    // What the last SyncRead or SyncWrite failed on; empty after success.
    QString LastError() const { return m_lastError; }

    // The typed access of CTqTypedSettings; this class's own Read and Write
    // overrides would hide it.
    using CTqTypedSettings::Read;
    using CTqTypedSettings::Write;

    bool HasGroup(const CTqString& group) override;
    bool HasKey(const CTqString& group, const CTqString& key) override;
    std::vector<CTqString> GetGroups(const CTqString& group) override;
    std::vector<CTqString> GetKeys(const CTqString& group) override;
    ValueType GetType(const CTqString& group, const CTqString& key) override;
    OdResBufPtr Read(const CTqString& group, const CTqString& key, ValueType type) override;
    void Write(const CTqString& group, const CTqString& key,
               const OdResBufPtr& pValue) override;
    void RemoveKey(const CTqString& group, const CTqString& key) override;
    bool RemoveGroup(const CTqString& group) override;
    bool IsEmpty() const override;
    bool HasGroup(const CTqString& group, const CTqString& subgroup) override;

    // The format's read and write hooks (the QSettings signatures). Reading
    // keeps what was parsed before a fault and returns false for a damaged
    // file; writing returns false when the device failed or a text holds a
    // character XML cannot carry.
    static bool ReadXmlFile(QIODevice& device, QMap<QString, QVariant>& map);
    static bool WriteXmlFile(QIODevice& device, const QMap<QString, QVariant>& map);

    // The deepest nesting of elements (the document element is level 1) that
    // the program's XML readers accept. No file the program writes comes
    // near it; a deeper file is damaged, so that no reader's stack or memory
    // grows with whatever nesting a file brings.
    static constexpr int kMaxXmlDepth = 256;
    enum class XmlShape
    {
        WellFormed,     // one document, nested no deeper than kMaxXmlDepth
        Malformed,      // not well-formed before any too deep element
        TooDeep,        // an element deeper than kMaxXmlDepth
    };
    // Scans XML text without building anything; *pError says where and why
    // when it is not well-formed.
    static XmlShape CheckXml(const QByteArray& bytes, QString* pError);

private:
    // The hooks with the reason of a failure.
    static bool ReadXml(QIODevice& device, QMap<QString, QVariant>& map, QString* pError);
    static bool WriteXml(QIODevice& device, const QMap<QString, QVariant>& map,
                         QString* pError);

    QVariant ReadValue(const CTqString& group, const CTqString& key) override;
    void WriteValue(const CTqString& group, const CTqString& key, const QVariant& value) override;
    // Keeps the damaged bytes beside the file under a free name; false (and
    // *pError) when that could not be done.
    bool CopyDamagedAside(const QByteArray& bytes, QString* pCopy, QString* pError) const;
    void Fail(const QString& problem);   // sets LastError and reports it
    // Fail, but a read problem already reported (the same key) is not
    // reported again.
    void FailOnRead(const QString& problemKey, const QString& problem);
    void ForgetReadProblem();

    CTqString m_name;
    QSettings::Scope m_scope;
    bool m_bBackupCopy;
    QString m_fileName;                  // the resolved file
    CTqSettingsTemporaryStorage m_storage;
    QString m_lastError;
    // The read problem last reported (damaged content by its digest, or an
    // unreadable file by its error), so that reading the same file again
    // neither copies nor reports it a second time.
    QString m_reportedReadProblem;
    // A damaged file whose copy could not be made must not be replaced:
    // SyncWrite tries the copy again first.
    bool m_bDamagedCopyPending = false;
    QByteArray m_damagedBytes;

    // What the file was when this content was last read whole from it or
    // written to it; a write of the same content over the same file is
    // skipped (a profile is saved on every exit, mostly unchanged, and each
    // write waits for the disk). Its content is kept to tell a content
    // changed back from a new one.
    struct FileStamp
    {
        bool bExists = false;
        quint64 device = 0, inode = 0;
        qint64 size = 0, seconds = 0, nanoseconds = 0;
        bool operator==(const FileStamp& other) const;
    };
    static FileStamp StampOf(const QString& fileName);
    void NoteInStep(const FileStamp& stamp, const QByteArray& bytes);
    bool m_bInStep = false;
    FileStamp m_stepStamp;
    QByteArray m_stepBytes;   // the file's content as read or written
};

// The main settings of the current profile, or null when there is none. The
// profile manager sets it whenever the current profile changes.
TQ_EXPORT CTqSettingsImpl* GetSettingsImpl();
TQ_EXPORT void SetCurrentSettingsImpl(CTqSettingsImpl* pSettings);
