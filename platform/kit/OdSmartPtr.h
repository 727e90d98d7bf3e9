#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

class OdRxClass;
class OdRxObject;

// Tag for taking over a reference the caller already owns (no addRef).
enum OdRxObjMod
{
    kOdRxObjAttach
};

// Throws OdError_NotThatKindOfClass naming both classes; shared by every
// checked cast so the template stays small.
[[noreturn]] TQ_EXPORT void odrxThrowNotThatKindOfClass(const OdRxObject* object,
                                              const OdRxClass* wanted);

// Intrusive pointer to a run-time object: holds one reference while it points
// at an object. Taking a pointer of an unrelated or base class is a checked
// cast through queryX(T::desc()): an object that is not a T throws
// OdError_NotThatKindOfClass, a null pointer stays null.
template <class T>
class OdSmartPtr
{
public:
    OdSmartPtr() = default;
    OdSmartPtr(std::nullptr_t) {}
    OdSmartPtr(const T* object, OdRxObjMod) : m_pObject(const_cast<T*>(object)) {}
    OdSmartPtr(const T* object) : m_pObject(const_cast<T*>(object)) { addRefObject(); }

    template <class U, std::enable_if_t<!std::is_convertible<U*, T*>::value, int> = 0>
    OdSmartPtr(const U* object) { castFrom(object); }

    template <class U, std::enable_if_t<!std::is_convertible<U*, T*>::value, int> = 0>
    OdSmartPtr(const U* object, OdRxObjMod)
    {
        // The caller's reference is ours now, whether the cast succeeds or not;
        // the cast takes a reference of its own.
        try {
            castFrom(object);
        } catch (...) {
            const_cast<U*>(object)->release();
            throw;
        }
        if (object)
            const_cast<U*>(object)->release();
    }

    OdSmartPtr(const OdSmartPtr& other) : m_pObject(other.m_pObject) { addRefObject(); }
    OdSmartPtr(OdSmartPtr&& other) noexcept : m_pObject(other.m_pObject)
    {
        other.m_pObject = nullptr;
    }

    template <class U, std::enable_if_t<std::is_convertible<U*, T*>::value, int> = 0>
    OdSmartPtr(const OdSmartPtr<U>& other) : m_pObject(other.get())
    {
        addRefObject();
    }

    template <class U, std::enable_if_t<std::is_convertible<U*, T*>::value, int> = 0>
    OdSmartPtr(OdSmartPtr<U>&& other) noexcept : m_pObject(other.detach())
    {
    }

    template <class U, std::enable_if_t<!std::is_convertible<U*, T*>::value, int> = 0>
    OdSmartPtr(const OdSmartPtr<U>& other)
    {
        castFrom(other.get());
    }

    ~OdSmartPtr() { releaseObject(); }

    // One assignment for every source: a temporary made by the matching
    // constructor (so a cast is checked before anything is released) is
    // swapped in.
    OdSmartPtr& operator=(OdSmartPtr other) noexcept
    {
        std::swap(m_pObject, other.m_pObject);
        return *this;
    }

    T* get() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    T& operator*() const { return *m_pObject; }
    operator T*() const { return m_pObject; }
    bool isNull() const { return m_pObject == nullptr; }

    // Gives up this pointer's reference (the object may be deleted) and
    // becomes null.
    void release()
    {
        releaseObject();
        m_pObject = nullptr;
    }

    // Takes over a reference the caller owns, giving up the current one.
    void attach(const T* object)
    {
        releaseObject();
        m_pObject = const_cast<T*>(object);
    }

    // Hands the reference to the caller, who must release it; becomes null.
    T* detach()
    {
        T* object = m_pObject;
        m_pObject = nullptr;
        return object;
    }

    friend bool operator==(const OdSmartPtr& a, const OdSmartPtr& b)
    {
        return a.m_pObject == b.m_pObject;
    }
    friend bool operator!=(const OdSmartPtr& a, const OdSmartPtr& b)
    {
        return a.m_pObject != b.m_pObject;
    }
    friend bool operator==(const OdSmartPtr& a, const T* b) { return a.m_pObject == b; }
    friend bool operator!=(const OdSmartPtr& a, const T* b) { return a.m_pObject != b; }
    friend bool operator==(const T* a, const OdSmartPtr& b) { return a == b.m_pObject; }
    friend bool operator!=(const T* a, const OdSmartPtr& b) { return a != b.m_pObject; }
    // Exact matches for non-const pointers, which the const forms and the
    // built-in comparison would otherwise both claim.
    friend bool operator==(const OdSmartPtr& a, T* b) { return a.m_pObject == b; }
    friend bool operator!=(const OdSmartPtr& a, T* b) { return a.m_pObject != b; }
    friend bool operator==(T* a, const OdSmartPtr& b) { return a == b.m_pObject; }
    friend bool operator!=(T* a, const OdSmartPtr& b) { return a != b.m_pObject; }
    friend bool operator==(const OdSmartPtr& a, std::nullptr_t) { return !a.m_pObject; }
    friend bool operator!=(const OdSmartPtr& a, std::nullptr_t) { return a.m_pObject != nullptr; }
    friend bool operator==(std::nullptr_t, const OdSmartPtr& b) { return !b.m_pObject; }
    friend bool operator!=(std::nullptr_t, const OdSmartPtr& b) { return b.m_pObject != nullptr; }

private:
    template <class U>
    void castFrom(const U* object)
    {
        if (!object)
            return;
        // queryX hands back a reference of its own, which this pointer keeps.
        m_pObject = static_cast<T*>(object->queryX(T::desc()));
        if (!m_pObject)
            odrxThrowNotThatKindOfClass(object, T::desc());
    }

    void addRefObject()
    {
        if (m_pObject)
            m_pObject->addRef();
    }

    void releaseObject()
    {
        if (m_pObject)
            m_pObject->release();
    }

    T* m_pObject = nullptr;
};

// Pointers to different classes compare by the object they point at.
template <class A, class B>
bool operator==(const OdSmartPtr<A>& a, const OdSmartPtr<B>& b)
{
    return static_cast<const OdRxObject*>(a.get()) == static_cast<const OdRxObject*>(b.get());
}

template <class A, class B>
bool operator!=(const OdSmartPtr<A>& a, const OdSmartPtr<B>& b)
{
    return !(a == b);
}
