#include "OdAuditInfo.h"

OdAuditInfo::~OdAuditInfo() = default;

void OdAuditInfo::printError(const OdString& name, const OdString& value,
                          const OdString& validation, const OdString& defaultValue)
{
    ++m_nErrors;
    m_lines.push_back(name + L": " + value + L" (" + validation + L"); " + defaultValue);
}

void OdAuditInfo::printInfo(const OdString& info)
{
    m_lines.push_back(info);
}
