#pragma once

#include <kit/TqExport.h>
#include <kit/TqRootExtension.h>

#include <QCoreApplication>
#include <QString>

// The program's root hook, installed while the kit runs. An exception the
// kit catches and handles itself reaches the user once, as a line on the
// command line, so nothing the kit swallows is lost; while DEBUGMODE has
// bit value 64 set it is also appended to the exception log. The kit's
// command stack asks it whether the program's editor reactors veto a
// command.
class TQ_EXPORT CTqRootExtensionImpl : public CTqRootExtension
{
    Q_DECLARE_TR_FUNCTIONS(CTqRootExtensionImpl)

public:
    // The log's file name, in the current profile's temporary folder.
    static constexpr const char* kLogFileName = "quon_exceptions.log";
    // DEBUGMODE bit that asks for the exception log.
    static constexpr int kDebugModeExceptionLog = 64;

    // Only the program's own editor reactors take part in a veto; other
    // entries of the list are left alone.
    bool AllowVeto(const std::vector<OdEditorReactorPtr>& reactors) override;
    bool IsVeto(const std::vector<OdEditorReactorPtr>& reactors) override;

    using CTqRootExtension::ExceptionCallback;
    // Any argument may be null; without a message nothing happens.
    void ExceptionCallback(const OdChar* message, const OdChar* file = nullptr,
                           const OdChar* line = nullptr) override;

    // The log in the current profile's temporary folder, a folder private
    // to the user; empty (no log) while there is no profile, since a shared
    // folder would let another user plant the file or a link of its name.
    static QString LogFilePath();
    // One line of the log: local time, then "\tFile <file>" and "\tLine
    // <line>" when given, then a tab and the message, and a line feed.
    static QString LogLine(const QString& time, const OdChar* message, const OdChar* file,
                           const OdChar* line);
};
