#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <vector>

class CTqAppInfo;
class CTqDocument;

// The add-in applications the program knows of, as the kernel and the
// extension interface see them: one record (CTqAppInfo) per application,
// in the order they were added. The system services hand it out
// (CTqSystemServices::GetTqApplications).
class TQ_EXPORT CTqApplications
{
public:
    virtual ~CTqApplications();

    // The records loaded into every drawing at its start-up.
    virtual void GetStartupSuite(std::vector<CTqAppInfo*>& apps) = 0;
    // The records whose load into the document was tried, in that order.
    virtual void GetApplicationsByDocument(CTqDocument* pDocument,
                                           std::vector<CTqAppInfo*>& apps) = 0;
    virtual void GetExtendedApiModules(std::vector<CTqAppInfo*>& apps) = 0;
    // Loads the application of that name or file into the document, adding
    // a record when there is none; the record, also when the load failed.
    virtual CTqAppInfo* LoadApplication(CTqDocument* pDocument, const CTqString& name) = 0;
    // False when there is no such record or it would not unload.
    virtual bool UnloadApplication(CTqDocument* pDocument, const CTqString& name) = 0;
    // Null when there is none.
    virtual CTqAppInfo* FindApplication(const CTqString& name) const = 0;
    virtual int GetAppCount() const = 0;
    // Null for an index out of range.
    virtual CTqAppInfo* GetAppInfo(int index) const = 0;
    // The file dialog's filter for add-in files, descriptions and patterns
    // each closed by "&", and the default extension without the dot.
    virtual CTqString FormatsFilterString() const = 0;
    virtual CTqString DefaultFormat() const = 0;
    // The kind of an add-in file for the user, by its extension.
    virtual CTqString FileDescription(const CTqString& fileName) const = 0;
};
