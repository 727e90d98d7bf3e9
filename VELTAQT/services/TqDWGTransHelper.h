#pragma once

#include <kernel/TqIPCProtocol.h>
#include <kernel/TqString.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdStreamBuf.h>
#include <kit/TqExport.h>

#include <QString>
#include <QStringList>

#include <memory>

class OdDbAuditInfo;
class QProcess;

// Hands a drawing of the newest release (AC1032), which the kit cannot read,
// to the converter program beside the executable; the converter writes a
// copy of the AC1027 release into the profile's private temporary folder and
// the kit reads that copy instead. The converter reports progress,
// information and errors as message lines; information and errors collect
// here and are replayed into a recovery's audit report. One object serves
// one conversion: the recover mode and the collected lines stay.
class TQ_EXPORT CTqDWGTransHelper : public CTqIPCProtocol
{
public:
    // The converter is not in the application folder: nothing was started.
    static constexpr int kConverterMissing = 42;
    // The converter could not start or did not end by itself (a crash, a
    // signal). Above every exit code a program can give, so no converter's
    // own code reads as it.
    static constexpr int kConverterFailed = 256;
    // The argument file could not be written (no private temporary folder,
    // a failed write): nothing was started.
    static constexpr int kArgumentsNotWritten = 257;

    // The release the kit reads, which the converter writes.
    static constexpr OdDb::DwgVersion kReadableRelease = OdDb::kDHL_1027;
    // The converter's file name in the application folder.
    static const char kConverterName[];
    static const char kProtocolName[];

    CTqDWGTransHelper();
    ~CTqDWGTransHelper() override;
    CTqDWGTransHelper(const CTqDWGTransHelper&) = delete;
    CTqDWGTransHelper& operator=(const CTqDWGTransHelper&) = delete;

    // Runs the converter on source, writing target, and waits for it to
    // end; the converter's exit code (0: success) or one of the codes
    // above. The calling thread blocks meanwhile, without processing events.
    int convert(const OdString& source, const OdString& target, OdDb::SaveType saveType,
                OdDb::DwgVersion release, bool bSaveThumbnail, int dxfPrecision);
    // A stream on the converted copy of the stream's file, made under the
    // file's own name in the profile's temporary folder. Throws OdError
    // with the conversion's result as its code when no copy was made.
    OdStreamBufPtr getCurrentVersionStream(OdStreamBuf* pStream);
    // The same for a recovery: the converter is told to recover, and what
    // it reported is then replayed into pAuditInfo (borrowed, kept).
    OdStreamBufPtr recoverFile(OdStreamBuf* pStream, OdDbAuditInfo* pAuditInfo);
    // Replays the collected lines, in arrival order, into the audit report;
    // they stay collected. Without an audit report nothing happens.
    void ShowRecoveryMessages();

    // Whether the stream holds a drawing of the AC1032 release, as a DWG
    // file or as a DXF file. Both read from the current position and leave
    // the position after what they read; a stream too short for the mark
    // is not one.
    static bool IsDWG2018(OdStreamBuf* pStream);
    static bool IsDXF2018(OdStreamBuf* pStream);

    // Takes one message line of the converter; never replies.
    CTqString ProcessMessage(const CTqString& message) override;
    // The converter is never sent anything.
    bool SendMessage(CTqString& text) override;
    CTqString ProtocolName() const override;

    // The last progress number the converter reported; 0 before any.
    float Progress() const { return m_progress; }
    // The information and error lines taken so far, whole.
    const QStringList& CollectedMessages() const { return m_messages; }
    // Where the argument file of this process goes: "DWGTrans_<process id>.txt"
    // in the current profile's temporary folder, in native separators;
    // empty while there is no such folder.
    static QString ArgumentFilePath();

private:
    bool WriteArguments(const QString& path, const OdString& source, const OdString& target,
                        OdDb::SaveType saveType, OdDb::DwgVersion release, bool bSaveThumbnail,
                        int dxfPrecision) const;
    int RunConverter(const QString& converter, const QString& argumentPath);
    void Report(const QStringList& fields) const;

    std::unique_ptr<QProcess> m_pProcess;   // the converter of the last run
    float m_progress = 0.0f;
    bool m_bRecover = false;
    OdDbAuditInfo* m_pAuditInfo = nullptr;  // borrowed from the recovery's caller
    QStringList m_messages;
    // Lines are collected and replayed once the copy is open, rather than
    // passed to the audit report while the converter runs.
    bool m_bCollectMessages = true;
};
