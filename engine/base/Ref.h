#pragma once
// Intrusive reference counting for engine objects (nodes, actions, requests...).
//
// A Ref starts with a count of one, owned by whoever created it; `RefPtr` adopts
// that first reference. There is no autorelease pool: an object lives exactly as
// long as some RefPtr (or an explicit retain) holds it. `WeakRef` observes an
// object without keeping it alive and tells whether it has been destroyed.

#include <atomic>
#include <cstddef>
#include <utility>

namespace eng {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) : Ref() {}
    Ref& operator=(const Ref&) { return *this; }
    virtual ~Ref();

    void retain() const { _referenceCount.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    int getReferenceCount() const { return _referenceCount.load(std::memory_order_relaxed); }

private:
    template <typename T> friend class WeakRef;
    struct WeakControl {
        int observers = 0;
        bool alive = true;
    };
    WeakControl* weakControl() const;

    mutable std::atomic<int> _referenceCount{1};
    mutable WeakControl* _weak = nullptr;
};

// Owning smart pointer over a Ref. Copying retains, destruction releases.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Retains `p`: the caller keeps its own reference.
    RefPtr(T* p) : _p(p) { if (_p) _p->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o._p) {}
    RefPtr(RefPtr&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& o) : RefPtr(static_cast<T*>(o.get())) {}
    template <typename U>
    RefPtr(RefPtr<U>&& o) noexcept : _p(o.detach()) {}
    ~RefPtr() { if (_p) _p->release(); }

    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(_p, o._p);
        return *this;
    }

    // Takes over a reference the caller already owns (for example a fresh `new`).
    static RefPtr adopt(T* p) {
        RefPtr r;
        r._p = p;
        return r;
    }
    // Gives up ownership without releasing.
    T* detach() { return std::exchange(_p, nullptr); }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(_p, o._p); }

    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    operator T*() const { return _p; }
    explicit operator bool() const { return _p != nullptr; }

private:
    T* _p = nullptr;
};

// `new T(args...)` owned by a RefPtr.
template <typename T, typename... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

// Two-phase creation: construct, then `init(args...)`; a false init gives null.
template <typename T, typename... Args>
RefPtr<T> createWithInit(Args&&... args) {
    auto object = RefPtr<T>::adopt(new T());
    if (!object->init(std::forward<Args>(args)...)) return nullptr;
    return object;
}

// A non-owning observer that knows when its object is gone. Game-thread only.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(const T* p) { attach(p); }
    WeakRef(const WeakRef& o) : _p(o._p), _control(o._control) { if (_control) ++_control->observers; }
    WeakRef& operator=(const WeakRef& o) {
        if (this != &o) {
            detach();
            _p = o._p;
            _control = o._control;
            if (_control) ++_control->observers;
        }
        return *this;
    }
    ~WeakRef() { detach(); }

    // The object, or null once it has been destroyed.
    T* get() const { return (_control && _control->alive) ? const_cast<T*>(_p) : nullptr; }
    bool expired() const { return get() == nullptr; }
    RefPtr<T> lock() const { return RefPtr<T>(get()); }

private:
    void attach(const T* p) {
        _p = p;
        if (p) {
            _control = p->weakControl();
            ++_control->observers;
        }
    }
    void detach() {
        if (_control && --_control->observers == 0 && !_control->alive) delete _control;
        _control = nullptr;
        _p = nullptr;
    }

    const T* _p = nullptr;
    Ref::WeakControl* _control = nullptr;
};

}  // namespace eng
