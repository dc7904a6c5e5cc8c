/*
 * Counts references and deletes an object when its last one is released. The pool holds bare
 * pointers and takes no reference of its own: it owes one release for each time an object was
 * added.
 */
#include "engine/core/ref.h"

#include <algorithm>
#include <cassert>

namespace sf {

Ref::~Ref() {
    if (m_alive) {
        *m_alive = false;
    }
}

// The flag is shared, so it outlives the object; the destructor sets it to false for those still
// holding it.
std::shared_ptr<const bool> Ref::lifeFlag() {
    if (!m_alive) {
        m_alive = std::make_shared<bool>(true);
    }
    return m_alive;
}

void Ref::retain() {
    assert(m_referenceCount > 0 && "retain on a freed object");
    ++m_referenceCount;
}

void Ref::release() {
    assert(m_referenceCount > 0 && "release on a freed object");
    if (--m_referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object) { m_objects.push_back(object); }

void AutoreleasePool::drain() {
    std::vector<Ref*> objects;
    // Releasing can run destructors that queue more objects. Taking the list first keeps this
    // loop's iterators valid, and the newcomers land in the emptied m_objects.
    objects.swap(m_objects);
    for (Ref* object : objects) {
        object->release();
    }
}

void AutoreleasePool::drainAll() {
    while (!m_objects.empty()) {
        drain();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace sf
