#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <kit/OdResBuf.h>

#include <vector>

// One settings file as the kernel and the maker's libraries see it: values
// addressed by a group path and a key, handed over as result buffers. Group
// and key names are case-insensitive. The shell implements it; every profile
// owns its settings.
class TQ_EXPORT CTqSettings
{
public:
    // The kind of a stored value. A plain integer: callers pass any number,
    // and one outside these reads as no value.
    using ValueType = int;
    static constexpr ValueType kNoValue = 0;       // also every unsupported kind
    static constexpr ValueType kInteger32 = 1;
    static constexpr ValueType kInteger64 = 2;
    static constexpr ValueType kReal = 3;
    static constexpr ValueType kString = 4;
    static constexpr ValueType kBinaryData = 5;

    virtual ~CTqSettings();

    // Whether the group exists, also when it holds nothing.
    virtual bool HasGroup(const CTqString& group) = 0;
    virtual bool HasKey(const CTqString& group, const CTqString& key) = 0;
    // The direct child groups of group, empty ones included.
    virtual std::vector<CTqString> GetGroups(const CTqString& group) = 0;
    // Every key below group as a path relative to it.
    virtual std::vector<CTqString> GetKeys(const CTqString& group) = 0;
    // The kind of the stored value; kNoValue when absent or of another kind.
    virtual ValueType GetType(const CTqString& group, const CTqString& key) = 0;
    // The stored value as a new buffer; type chooses the default returned
    // when the value is absent or of a kind the interface does not carry.
    virtual OdResBufPtr Read(const CTqString& group, const CTqString& key, ValueType type) = 0;
    // Stores the value of the chain's first buffer; a null buffer or a kind
    // the settings cannot keep (points, names, handles) stores nothing.
    virtual void Write(const CTqString& group, const CTqString& key,
                       const OdResBufPtr& pValue) = 0;
    // Removes the value only, never a group of the same name; both names
    // empty clears every setting.
    virtual void RemoveKey(const CTqString& group, const CTqString& key) = 0;
    // Removes the group and everything below it; false when it did not exist.
    virtual bool RemoveGroup(const CTqString& group) = 0;
    // True when no value is stored anywhere; empty groups do not count.
    virtual bool IsEmpty() const = 0;
    virtual bool HasGroup(const CTqString& group, const CTqString& subgroup) = 0;
};

// The settings file of the current profile, as the settings subsystem
// registers it whenever the current profile or its file changes; null while
// there is none. Not owned.
TQ_EXPORT CTqSettings* GetTqCurrentSettings();
TQ_EXPORT void SetTqCurrentSettings(CTqSettings* pSettings);
