#pragma once
// Reference counting for engine objects. A new object starts with one reference; autorelease()
// hands that reference to the pool, which the director drains once at the end of every frame,
// so an object made with `create` lives until the frame ends unless a parent or owner retained it.
// Thread safety: main thread only.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace sf {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Drops one reference; the object deletes itself when none are left.
    void release();
    // Queues one release for the end of the frame. Returns this for chaining.
    Ref* autorelease();
    std::uint32_t getReferenceCount() const { return m_referenceCount; }
    // True until the object is destroyed, and readable after that (what WeakRef holds).
    std::shared_ptr<const bool> lifeFlag();

protected:
    Ref() = default;
    virtual ~Ref();

private:
    std::uint32_t m_referenceCount = 1;
    std::shared_ptr<bool> m_alive;  // made on first lifeFlag()
};

// The pending releases of the current frame.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every queued object once; objects queued while draining wait for the next drain.
    void drain();
    // Drains until nothing is queued (objects freed during a drain may queue others).
    void drainAll();
    bool contains(const Ref* object) const;
    std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
};

// An owning handle: retains what it holds and releases it when reset or destroyed.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : m_ptr(p) {  // NOLINT: implicit on purpose, like a raw pointer
        if (m_ptr) m_ptr->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.m_ptr) {}
    RefPtr(RefPtr&& o) noexcept : m_ptr(std::exchange(o.m_ptr, nullptr)) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& o) {
        RefPtr copy(o);
        swap(copy);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        RefPtr moved(std::move(o));
        swap(moved);
        return *this;
    }
    RefPtr& operator=(T* p) {
        RefPtr copy(p);
        swap(copy);
        return *this;
    }

    void reset() {
        if (T* p = std::exchange(m_ptr, nullptr)) p->release();
    }
    void swap(RefPtr& o) noexcept { std::swap(m_ptr, o.m_ptr); }

    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    bool operator==(const T* p) const { return m_ptr == p; }

private:
    T* m_ptr = nullptr;
};

// A reference that keeps nothing alive: get() is null once the object is gone. For holders the
// object may (indirectly) hold itself, where a RefPtr would keep both for ever.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    explicit WeakRef(T* p) : m_ptr(p), m_alive(p != nullptr ? p->lifeFlag() : nullptr) {}
    T* get() const { return m_alive && *m_alive ? m_ptr : nullptr; }

private:
    T* m_ptr = nullptr;
    std::shared_ptr<const bool> m_alive;
};

}  // namespace sf

// Defines `static T* create()` for a class with a `bool init()` step: allocate, init, hand to the
// pool; a failed init frees the object and returns null.
#define SF_CREATE_FUNC(T)                       \
    static T* create() {                        \
        T* object = new T();                    \
        if (object->init()) {                   \
            object->autorelease();              \
            return object;                      \
        }                                       \
        delete object;                          \
        return nullptr;                         \
    }
