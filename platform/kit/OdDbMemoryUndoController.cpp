#include "OdDbMemoryUndoController.h"

#include "OdError.h"
#include "OdStreamBuf.h"

void OdDbMemoryUndoController::pushData(OdStreamBuf* pStream, OdUInt32 size, OdUInt32 options)
{
    Step step{options, std::vector<OdUInt8>(size)};
    if (size) {
        if (!pStream)
            throw OdError(eInvalidInput, OdString(L"no stream to take the undo step from"));
        pStream->getBytes(step.bytes.data(), size);
    }
    m_steps.push_back(std::move(step));
}

OdUInt32 OdDbMemoryUndoController::popData(OdStreamBuf* pStream)
{
    if (m_steps.empty())
        throw OdError(eEndOfFile, OdString(L"no undo step is kept"));
    if (!pStream)
        throw OdError(eInvalidInput, OdString(L"no stream to give the undo step back in"));
    const Step& step = m_steps.back();
    if (!step.bytes.empty())
        pStream->putBytes(step.bytes.data(), static_cast<OdUInt32>(step.bytes.size()));
    const OdUInt32 options = step.options;
    m_steps.pop_back();
    return options;
}

OdRxIteratorPtr OdDbMemoryUndoController::newRecordStackIterator() const
{
    return OdRxIteratorPtr();
}
