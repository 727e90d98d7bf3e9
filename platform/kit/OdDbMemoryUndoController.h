#pragma once

#include "OdDbUndoController.h"

#include <vector>

// The kit's own undo controller, for a database whose host gives none:
// every step kept in memory, last in, first out, with no limit.
class OdDbMemoryUndoController : public OdDbUndoController
{
public:
    void pushData(OdStreamBuf* pStream, OdUInt32 size, OdUInt32 options) override;
    bool hasData() const override { return !m_steps.empty(); }
    OdUInt32 popData(OdStreamBuf* pStream) override;
    // No walk is offered: null.
    OdRxIteratorPtr newRecordStackIterator() const override;
    void clearData() override { m_steps.clear(); }

private:
    struct Step
    {
        OdUInt32 options;
        std::vector<OdUInt8> bytes;
    };
    std::vector<Step> m_steps;    // oldest first
};
