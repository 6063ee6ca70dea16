#pragma once
#include <cassert>
#include <memory>
#include <type_traits>

class Object;

// Shared by an object and every handle to it; cleared when the object is torn down.
struct ObjectToken {
    Object* object = nullptr;
};

// Base of everything that lives in a scene: game objects and their components.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<ObjectToken>& Token() const { return token_; }
    bool IsAlive() const { return token_->object != nullptr; }

protected:
    Object();

private:
    friend class Engine;
    void MarkGone() { token_->object = nullptr; }

    std::shared_ptr<ObjectToken> token_;
    int instanceId_;
};

// A weak handle to a scene object: tests false once the object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : token_(object ? object->Token() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : token_(other.Token()) {
        // Upcasts of the single-inheritance scene classes keep the address, so the token can be shared.
    }

    T* get() const { return token_ && token_->object ? static_cast<T*>(token_->object) : nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "Ref to a gone object");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    // Downcast; empty when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    const std::shared_ptr<ObjectToken>& Token() const { return token_; }
    void Reset() { token_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    std::shared_ptr<ObjectToken> token_;
};
