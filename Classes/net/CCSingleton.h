#pragma once

#include <cassert>

// Base of the framework's process-wide objects: the constructor of T publishes
// the one instance, its destructor withdraws it. Creation and destruction are
// the owner's business (CNetModule).
template <typename T>
class CCSingleton {
public:
    CCSingleton() {
        assert(ms_Singleton == nullptr);
        ms_Singleton = this;
    }
    virtual ~CCSingleton() {
        if (ms_Singleton == this) ms_Singleton = nullptr;
    }
    CCSingleton(const CCSingleton&) = delete;
    CCSingleton& operator=(const CCSingleton&) = delete;

    // The cast is made on use, once T is whole, not in the base's constructor.
    static T* getSingletonPtr() { return static_cast<T*>(ms_Singleton); }
    static T& getSingleton() {
        assert(ms_Singleton != nullptr);
        return *getSingletonPtr();
    }

protected:
    static inline CCSingleton* ms_Singleton = nullptr;
};
