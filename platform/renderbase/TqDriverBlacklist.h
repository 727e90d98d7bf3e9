#pragma once

#include <kit/TqExport.h>

#include <QString>

#include <functional>
#include <vector>

// The graphics drivers known to draw badly, matched against the OpenGL
// driver description: "vendor | renderer | version" as the driver reports
// them. An entry matches when its description text occurs in the driver's
// (case-insensitive); the first matching entry counts. The product ships
// an empty table, so no driver is listed unless a test puts one in.
//
// The object takes the description it is given, or asks Qt for it the first
// time it needs it (an OpenGL context on an offscreen surface; empty when
// the platform offers no OpenGL). With an empty table nothing needs the
// description, so no context is made.
class TQ_EXPORT CTqDriverBlacklist
{
public:
    struct CTqEntry
    {
        QString description;          // text to find in the driver description
        int flags = 0;                // see DriverFlags
        QString info;                 // what users are told about the driver
        bool backBufferProblem = false;
        bool intelProblem = false;
        bool intelAtomProblem = false;
    };

    CTqDriverBlacklist();
    explicit CTqDriverBlacklist(const QString& driverDescription);

    bool IsDriverBlackListed() const;
    // The listed driver's flags: 0 or -1 warn the user, above 0 are display
    // options to switch on, below -1 mean nothing to do. 0 when not listed.
    int DriverFlags() const;
    // The listed entry's info, else the driver description; empty when not
    // listed.
    QString GetBlackListedDriverInfo() const;
    // The listed entry's problem marks; false when not listed.
    bool IsBackBufferProblem() const;
    bool IsIntelProblem() const;
    bool IsIntelAtomProblem() const;

    // The description matched against; asks Qt once when none was given.
    QString DriverDescription() const;

    // Writes the driver description (one line, UTF-8) to GLInfoFilePath().
    // An existing file is kept unless bOverwrite. False when the file cannot
    // be written.
    bool WriteGLInfoFile(bool bOverwrite) const;
    // Whether the information file exists; the write above is done when it
    // returns, so there is nothing to wait for beyond that.
    static bool WaitForGLInfoFileReady(int milliseconds, bool bLast);
    // "tq_glinfo.txt" in the temporary folder.
    static QString GLInfoFilePath();

    // The table; empty for the product.
    static std::vector<CTqEntry> BlackList();
    // Lets a test list drivers; an empty table restores the product's.
    static void SetBlackList(const std::vector<CTqEntry>& entries);

    // The description Qt reports for the current OpenGL driver; empty
    // without a GUI application or without OpenGL.
    static QString QueryDriverDescription();
    // Lets a test name the driver in place of Qt; an empty one asks Qt
    // again.
    static void SetDriverDescriptionSource(std::function<QString()> source);

private:
    const CTqEntry* Match() const;

    mutable QString m_description;
    mutable bool m_bDescriptionKnown = false;
    mutable bool m_bMatched = false;
    mutable CTqEntry m_match;
    mutable bool m_bHasMatch = false;
};
