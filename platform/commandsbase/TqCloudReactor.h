#pragma once

#include <kit/TqExport.h>

class OdDbDatabase;

// Keeps a drawing in step with its copy in the user's cloud storage. Each
// drawing database has one; a drawing is tied to no cloud copy until the
// cloud commands tie it.
// TODO(command modules): the cloud commands.
class TQ_EXPORT CTqCloudReactor
{
public:
    explicit CTqCloudReactor(OdDbDatabase* pDatabase);

    OdDbDatabase* GetDatabase() const { return m_pDatabase; }
    // Whether the drawing is tied to a cloud copy.
    bool IsCloudDrawing() const { return m_bCloud; }

private:
    OdDbDatabase* m_pDatabase;   // the drawing that owns the reactor; not owned
    bool m_bCloud = false;
};
