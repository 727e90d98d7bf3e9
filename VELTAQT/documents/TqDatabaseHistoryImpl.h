#pragma once

#include <kernel/TqDatabaseHistory.h>

#include <map>
#include <memory>

class OdDbDatabase;

// The named histories of one drawing, made with its database: the twelve
// stacks commands look up by name ("CCS", "REFEDIT", "BEDIT", "LASTDIM" ...).
// The history owns its stacks and destroys them with itself.
class CTqDatabaseHistoryImpl : public CTqDatabaseHistory
{
public:
    explicit CTqDatabaseHistoryImpl(OdDbDatabase* pDatabase);
    ~CTqDatabaseHistoryImpl() override;

    CTqDatabaseHistoryImpl(const CTqDatabaseHistoryImpl&) = delete;
    CTqDatabaseHistoryImpl& operator=(const CTqDatabaseHistoryImpl&) = delete;

    CTqHistoryStack* Get(const CTqString& name) override;
    // A stack stored under a name already used replaces the one there, which
    // is destroyed. A null stack is refused with OdError(eInvalidInput).
    void Add(const CTqString& name, CTqHistoryStack* pStack) override;

private:
    struct ByCodePoint
    {
        bool operator()(const CTqString& a, const CTqString& b) const
        {
            return a.compare(b.c_str()) < 0;
        }
    };
    std::map<CTqString, std::unique_ptr<CTqHistoryStack>, ByCodePoint> m_stacks;
};
