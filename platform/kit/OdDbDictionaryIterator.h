#pragma once

#include "TqExport.h"

#include "OdDbObject.h"
#include "OdRxIterator.h"
#include "OdString.h"

#include <vector>

class OdDbDictionaryIterator;
using OdDbDictionaryIteratorPtr = OdSmartPtr<OdDbDictionaryIterator>;

// Walks the entries a dictionary had when the iterator was made (name and
// id), so changing the dictionary meanwhile disturbs nothing:
//   for (auto it = pDict->newIterator(); !it->done(); it->next()) use(it->name());
class TQ_EXPORT OdDbDictionaryIterator : public OdRxIterator
{
    ODRX_DECLARE_MEMBERS(OdDbDictionaryIterator);

public:
    struct Item
    {
        OdString name;
        OdDbObjectId id;
    };

    OdDbDictionaryIterator() = default;
    explicit OdDbDictionaryIterator(std::vector<Item> items);

    bool done() const override;
    bool next() override;
    // The entry's object opened for read; null when done or when it does
    // not open (erased).
    OdRxObjectPtr object() const override;

    OdString name() const;              // empty when done
    OdDbObjectId objectId() const;      // null when done
    OdDbObjectPtr getObject(OdDb::OpenMode mode = OdDb::kForRead) const;

private:
    std::vector<Item> m_items;
    std::size_t m_nIndex = 0;
};
