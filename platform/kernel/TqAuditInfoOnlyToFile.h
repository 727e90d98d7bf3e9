#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbAuditInfo.h>

class QFile;
class QIODevice;
class QString;

// The report of a drawing's recovery, written line by line to a file (the
// ".adt" beside the drawing) and nowhere else; without a file the lines
// are kept only in the report itself.
class TQ_EXPORT CTqAuditInfoOnlyToFile : public OdDbAuditInfo
{
public:
    // pDevice: the open report file, or null; not owned.
    explicit CTqAuditInfoOnlyToFile(QIODevice* pDevice = nullptr) : m_pDevice(pDevice) {}

    void printError(const OdString& name, const OdString& value, const OdString& validation,
                    const OdString& defaultValue) override;
    void printInfo(const OdString& info) override;

private:
    void WriteLine(const OdString& line);

    QIODevice* m_pDevice;
};

// Opens "<drawing>.adt" beside the drawing, emptied, as the recovery report;
// report stays closed and nameless when the file cannot be written.
TQ_EXPORT void TqOpenRecoveryReport(QFile& report, const QString& drawingPath);
