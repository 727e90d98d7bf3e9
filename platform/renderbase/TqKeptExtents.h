#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbDatabaseReactor.h>
#include <kit/OdGeExtents2d.h>

#include <functional>

class OdDbDatabase;

// The extents of a drawing's model space, worked out once and kept until
// anything in the drawing changes. Walking every entity is most of the
// time it takes to show a large drawing, and a new view asks for them
// again as soon as it is given its size.
class TQ_EXPORT CTqKeptExtents
{
public:
    CTqKeptExtents() = default;
    // Touches no database (one that is gone cannot be told): a database
    // still watched keeps an idle watcher for the rest of its life.
    ~CTqKeptExtents();

    CTqKeptExtents(const CTqKeptExtents&) = delete;
    CTqKeptExtents& operator=(const CTqKeptExtents&) = delete;

    // The extents of pDatabase: those kept while nothing in it was
    // appended, changed or erased since, else what compute gives, kept.
    OdGeExtents2d Get(OdDbDatabase* pDatabase, const std::function<OdGeExtents2d()>& compute);

private:
    class CWatcher;
    OdDbDatabaseReactorPtr m_pReactor;          // a reactor of m_pWatched
    CWatcher* m_pWatcher = nullptr;             // the same object
    const OdDbDatabase* m_pWatched = nullptr;
};
