#include "TqAuditInfoOnlyToFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

void CTqAuditInfoOnlyToFile::printError(const OdString& name, const OdString& value,
                                        const OdString& validation, const OdString& defaultValue)
{
    OdDbAuditInfo::printError(name, value, validation, defaultValue);
    WriteLine(name + OdString(L" ") + value + OdString(L" ") + validation + OdString(L" ")
              + defaultValue);
}

void CTqAuditInfoOnlyToFile::printInfo(const OdString& info)
{
    OdDbAuditInfo::printInfo(info);
    WriteLine(info);
}

void CTqAuditInfoOnlyToFile::WriteLine(const OdString& line)
{
    if (!m_pDevice)
        return;
    m_pDevice->write(line.toQString().toUtf8());
    m_pDevice->write("\n");
}

void TqOpenRecoveryReport(QFile& report, const QString& drawingPath)
{
    const QFileInfo drawing(drawingPath);
    report.setFileName(drawing.dir().filePath(drawing.completeBaseName() + ".adt"));
    if (!report.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        report.setFileName(QString());
}
