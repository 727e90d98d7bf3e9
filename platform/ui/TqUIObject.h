#pragma once

#include <kit/TqExport.h>

class QObject;

// A user-interface object of the common interface library as its callers
// hold it: a handle to the Qt object behind it, which may be none.
class TQ_EXPORT CTqUIObject
{
public:
    virtual ~CTqUIObject();

    QObject* getHandle() const { return m_pHandle; }
    void setHandle(QObject* pHandle) { m_pHandle = pHandle; }

private:
    QObject* m_pHandle = nullptr;   // not owned
};
