#include "OdDbDictionaryIterator.h"

#include "OdRxClassMacros.h"

#include <utility>

ODRX_DEFINE_MEMBERS(OdDbDictionaryIterator, OdRxIterator)

OdDbDictionaryIterator::OdDbDictionaryIterator(std::vector<Item> items) : m_items(std::move(items))
{
}

bool OdDbDictionaryIterator::done() const
{
    return m_nIndex >= m_items.size();
}

bool OdDbDictionaryIterator::next()
{
    if (!done())
        ++m_nIndex;
    return !done();
}

OdRxObjectPtr OdDbDictionaryIterator::object() const
{
    return getObject(OdDb::kForRead);
}

OdString OdDbDictionaryIterator::name() const
{
    return done() ? OdString() : m_items[m_nIndex].name;
}

OdDbObjectId OdDbDictionaryIterator::objectId() const
{
    return done() ? OdDbObjectId() : m_items[m_nIndex].id;
}

OdDbObjectPtr OdDbDictionaryIterator::getObject(OdDb::OpenMode mode) const
{
    return objectId().openObject(mode);
}
