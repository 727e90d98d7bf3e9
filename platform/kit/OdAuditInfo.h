#pragma once

#include "TqExport.h"

#include "OdString.h"

#include <vector>

// What a recovery or an audit found: each damaged part a line with its name,
// what was wrong and what was done. The lines collect here; a host that
// reports them elsewhere overrides printError and printInfo.
class TQ_EXPORT OdAuditInfo
{
public:
    virtual ~OdAuditInfo();

    // A fault: name of the part, its value, what was expected, what was done.
    virtual void printError(const OdString& name, const OdString& value,
                            const OdString& validation, const OdString& defaultValue);
    virtual void printInfo(const OdString& info);

    int numErrors() const { return m_nErrors; }
    const std::vector<OdString>& lines() const { return m_lines; }

private:
    int m_nErrors = 0;
    std::vector<OdString> m_lines;
};
