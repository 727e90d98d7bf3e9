#pragma once

#include <kit/TqExport.h>

#include <kernel/TqUIToolbarItemCollection.h>

#include <memory>
#include <vector>

class CTqUIGroupImpl;
class CTqUIToolbarItemImpl;

// The toolbar items of a group, or the entries of one toolbar: owned, in
// order.
class TQ_EXPORT CTqUIToolbarItemCollectionImpl : public CTqUIToolbarItemCollection
{
public:
    explicit CTqUIToolbarItemCollectionImpl(CTqUIGroupImpl* pGroup);
    ~CTqUIToolbarItemCollectionImpl() override;

    int GetCount() const override;
    CTqUIToolbarItem* GetItem(int index) const override;
    CTqUIToolbarItem* FindByAliases(const CTqString& alias) const override;
    // The first item of that UID (exact comparison), or null.
    CTqUIToolbarItemImpl* FindByUID(const CTqString& uid) const;

    // Takes the item in at the end; it belongs to the collection's group.
    CTqUIToolbarItemImpl* Add(std::unique_ptr<CTqUIToolbarItemImpl> pItem);

private:
    CTqUIGroupImpl* m_pGroup;
    std::vector<std::unique_ptr<CTqUIToolbarItemImpl>> m_items;
};
