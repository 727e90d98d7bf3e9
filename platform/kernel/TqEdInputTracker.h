#pragma once

#include <kit/TqExport.h>

#include <kit/OdGePoint3d.h>

// A command's own follower of an input request (a preview of what it
// builds): it hears the value under the cursor while the request waits and
// the value taken at its end. Its preview is off until the user asks for
// it ("drag").
class TQ_EXPORT CTqEdInputTracker
{
public:
    virtual ~CTqEdInputTracker();

    virtual void setValue(const OdGePoint3d& value);
    virtual void setValueFinal(const OdGePoint3d& value);
    const OdGePoint3d& GetValue() const { return m_value; }
    bool HasFinalValue() const { return m_bFinal; }

    void EnablePreview(bool bEnable) { m_bPreview = bEnable; }
    bool IsPreviewEnabled() const { return m_bPreview; }

private:
    OdGePoint3d m_value;
    bool m_bFinal = false;
    bool m_bPreview = false;
};
