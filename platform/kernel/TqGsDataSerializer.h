#pragma once

#include <kit/TqExport.h>

class CTqDocument;

// Puts the graphics cache of a drawing that leaves the screen on disk and
// brings it back when the drawing is shown again. The shell implements it
// and registers the one instance, so that the render library can reach it
// without knowing the shell.
class TQ_EXPORT CTqGsDataSerializer
{
public:
    virtual ~CTqGsDataSerializer();

    // Writes the document's graphics cache out and frees it from memory.
    virtual void Serialize(CTqDocument* pDocument) = 0;
    // Reads back what Serialize wrote for the document, if anything.
    virtual void Deserialize(CTqDocument* pDocument) = 0;
    // The document's graphics cache is on disk now.
    virtual bool IsSerialized(CTqDocument* pDocument) const = 0;
};

// The registered serializer; null while none is (not owned).
TQ_EXPORT void SetGsDataSerializer(CTqGsDataSerializer* pSerializer);
TQ_EXPORT CTqGsDataSerializer* GetGsDataSerializer();
