#pragma once

#include <kit/OdRxIterator.h>

#include <vector>

// Walks a snapshot of an undo controller's options list, newest first.
class CTqUndoControllerIterator : public OdRxIterator
{
public:
    // options oldest first, as the controller keeps them.
    explicit CTqUndoControllerIterator(std::vector<OdUInt32> options);

    bool done() const override;
    bool next() override;
    // A new CTqUndoControllerRecord with the current options; throws
    // OdError(eIteratorDone) once done.
    OdRxObjectPtr object() const override;

private:
    std::vector<OdUInt32> m_options;
    std::size_t m_nCurrent;     // counted back from the newest
    std::size_t m_nEnd;
};
