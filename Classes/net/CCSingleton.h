#ifndef DRAVO_NET_CCSINGLETON_H
#define DRAVO_NET_CCSINGLETON_H

#include <cassert>

// Base of the framework's process-wide objects: the constructor of T publishes
// the one instance, its destructor withdraws it. Creation and destruction are
// the owner's business (CNetModule).
template <typename T>
class CCSingleton {
public:
    CCSingleton() {
        assert(ms_Singleton == nullptr);
        ms_Singleton = static_cast<T*>(this);
    }
    virtual ~CCSingleton() {
        if (ms_Singleton == static_cast<T*>(this)) ms_Singleton = nullptr;
    }
    CCSingleton(const CCSingleton&) = delete;
    CCSingleton& operator=(const CCSingleton&) = delete;

    static T* getSingletonPtr() { return ms_Singleton; }
    static T& getSingleton() {
        assert(ms_Singleton != nullptr);
        return *ms_Singleton;
    }

protected:
    static inline T* ms_Singleton = nullptr;
};

#endif
