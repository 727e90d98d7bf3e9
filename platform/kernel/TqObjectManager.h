#pragma once

#include <kit/TqExport.h>

#include "TqObjectCache.h"
#include "TqObjectContext.h"

#include <kit/OdDbObjectId.h>
#include <kit/OdRxObject.h>
#include <kit/OdSmartPtr.h>

#include <memory>

// The kernel's keeper of per-object contexts (boxes of curves and the
// like), one for the program: the services hub makes it at start and
// deletes it at stop. A context stays until the object changes (the
// database hook resets it then) or a request that made it and did not
// fill it ends (TLocalTransactor).
class TQ_EXPORT CTqObjectManager
{
public:
    CTqObjectManager();
    ~CTqObjectManager();
    CTqObjectManager(const CTqObjectManager&) = delete;
    CTqObjectManager& operator=(const CTqObjectManager&) = delete;

    // The program's manager, through the services hub; null while there is
    // no hub or it has none.
    static CTqObjectManager* GetObjectManager();

    // The object's context of class TContext, made when it has none (or
    // one of another class, which it replaces): pContext when given, else
    // a new one. *pCreated, when given, says whether it was made now.
    template <class TContext>
    TContext* InsertObj(const OdRxObject* pObject, const OdDbObjectId& id, TContext* pContext, bool* pCreated)
    {
        if (auto* pFound = dynamic_cast<TContext*>(m_cache.Find(pObject, id))) {
            if (pCreated)
                *pCreated = false;
            return pFound;
        }
        std::unique_ptr<CTqObjectContext> pNew(pContext ? pContext : new TContext);
        if (pCreated)
            *pCreated = true;
        return static_cast<TContext*>(m_cache.Insert(pObject, id, std::move(pNew)));
    }

    // Drops the object's context under id; kind -1 drops it whatever its
    // class, any other value only a context of that CTqObjectContext kind
    // (not kept apart yet: every context is dropped). bAllIds drops the
    // object's contexts under every id.
    void ResetObj(const OdRxObject* pObject, const OdDbObjectId& id, int kind = -1, bool bAllIds = false);

    CTqObjectCache& Cache() { return m_cache; }

private:
    CTqObjectCache m_cache;
};

// Type-bound helpers of the kernel's classes.
template <class T>
struct TTypeDeclare;

template <>
struct TTypeDeclare<CTqObjectManager>
{
    // The cache side of one request about an object: Begin looks up or
    // makes the object's context; a context the request made and did not
    // Keep is removed again when the transactor ends. Holds the object
    // counted for its whole time.
    template <class TContext>
    class TLocalTransactor
    {
    public:
        explicit TLocalTransactor(CTqObjectManager* pManager)
            : m_pManager(pManager)
        {
        }
        ~TLocalTransactor()
        {
            if (m_bRemoveOnExit && m_bRecorded && m_pManager)
                m_pManager->ResetObj(m_pObject.get(), m_id, -1);
        }
        TLocalTransactor(const TLocalTransactor&) = delete;
        TLocalTransactor& operator=(const TLocalTransactor&) = delete;

        // The object's context, null without a manager. One the object
        // had already is never removed by this transactor.
        TContext* Begin(const OdRxObject* pObject, const OdDbObjectId& id)
        {
            if (!m_pManager)
                return nullptr;
            bool bCreated = false;
            TContext* pContext = m_pManager->InsertObj<TContext>(pObject, id, nullptr, &bCreated);
            if (!pContext)
                return nullptr;
            if (!bCreated)
                m_bRemoveOnExit = false;
            m_pObject = OdRxObjectPtr(pObject);
            m_id = id;
            m_bRecorded = true;
            return pContext;
        }
        // The context was filled: it stays.
        void Keep() { m_bRemoveOnExit = false; }

    private:
        CTqObjectManager* m_pManager;
        OdRxObjectPtr m_pObject;
        OdDbObjectId m_id;
        bool m_bRemoveOnExit = true;
        bool m_bRecorded = false;
    };
};
