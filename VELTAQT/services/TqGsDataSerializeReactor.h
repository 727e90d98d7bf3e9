#pragma once

#include <kit/TqExport.h>

#include "TqGsDataSerializerImpl.h"

#include <kernel/TqDatabase.h>

// Swaps the graphics cache of drawings in and out as they are deactivated,
// activated and destroyed, and under memory pressure has the caches of the
// inactive ones freed a while later. It owns the serializer and registers
// it with the kernel for its whole life; the hub holds it and adds it to
// the document manager while the kit runs.
class TQ_EXPORT CTqGsDataSerializeReactor : public CTqDocumentManagerReactor
{
public:
    // DEBUGMODE2 bits: no swap at all (read at kit start), keep the caches
    // when memory is short, and tell the user how many drawings lose theirs.
    static constexpr int kDebugSwapOff = 0x10000000;
    static constexpr int kDebugKeepCachesWhenShort = 0x20000000;
    static constexpr int kDebugReportClearing = 0x4000;

    CTqGsDataSerializeReactor();
    ~CTqGsDataSerializeReactor() override;

    void init() { m_serializer.init(); }
    CTqGsDataSerializerImpl& Serializer() { return m_serializer; }

    void DocumentToBeActivated(CTqDocument* pDocument) override;
    void DocumentToBeDeactivated(CTqDocument* pDocument) override;
    void DocumentToBeDestroyed(CTqDocument* pDocument) override;

private:
    // Reads the document's cache back and takes it off the cleaner's list.
    void BringBack(CTqDocument* pDocument);
    // Lists every open document with the cleaner when memory is short.
    void FreeInactiveWhenShort(CTqDocument* pDocument, CTqCommandContext* pContext);

    CTqGsDataSerializerImpl m_serializer;
};
