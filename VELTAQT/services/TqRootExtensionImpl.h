#pragma once

#include <kit/TqRootExtension.h>

#include <QCoreApplication>
#include <QString>

// The program's root hook, installed while the kit runs. An exception the
// kit catches and handles itself reaches the user once, as a line on the
// command line, so nothing the kit swallows is lost; while DEBUGMODE has
// bit value 64 set it is also appended to the exception log. The veto
// handshake keeps the kit's behaviour.
//
// TODO(kit): the kit's command stack asking its host for vetoes; AllowVeto
// and IsVeto over the editor reactors' veto bytes.
class CTqRootExtensionImpl : public CTqRootExtension
{
    Q_DECLARE_TR_FUNCTIONS(CTqRootExtensionImpl)

public:
    // The log's file name, in the folder given to the constructor.
    static constexpr const char* kLogFileName = "quon_exceptions.log";
    // DEBUGMODE bit that asks for the exception log.
    static constexpr int kDebugModeExceptionLog = 64;

    // logFolder: where the exception log is kept (the temporary folder).
    explicit CTqRootExtensionImpl(QString logFolder);

    using CTqRootExtension::ExceptionCallback;
    // Any argument may be null; without a message nothing happens.
    void ExceptionCallback(const OdChar* message, const OdChar* file = nullptr,
                           const OdChar* line = nullptr) override;

    QString LogFilePath() const;
    // One line of the log: local time, then "\tFile <file>" and "\tLine
    // <line>" when given, then a tab and the message, and a line feed.
    static QString LogLine(const QString& time, const OdChar* message, const OdChar* file,
                           const OdChar* line);

private:
    QString m_logFolder;
};
