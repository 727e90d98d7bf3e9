#include "TqUndoControllerIterator.h"

#include "TqUndoControllerRecord.h"

#include <kit/OdError.h>
#include <kit/OdRxObjectImpl.h>

CTqUndoControllerIterator::CTqUndoControllerIterator(std::vector<OdUInt32> options)
    : m_options(std::move(options))
    , m_nCurrent(0)
    , m_nEnd(m_options.size())
{
}

bool CTqUndoControllerIterator::done() const
{
    return m_nCurrent >= m_nEnd;
}

bool CTqUndoControllerIterator::next()
{
    if (done())
        return false;
    ++m_nCurrent;
    return !done();
}

OdRxObjectPtr CTqUndoControllerIterator::object() const
{
    if (done())
        throw OdError(eIteratorDone);
    return OdRxObjectImpl<CTqUndoControllerRecord>::createObject(
        m_options[m_nEnd - 1 - m_nCurrent]);
}
