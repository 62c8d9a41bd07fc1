#pragma once

// Virtual getter/setter pairs over a protected member, the accessor style every
// state class of the app uses ("get" / "set" + the property name).
#define APP_PROPERTY(type, member, name)              \
protected:                                            \
    type member{};                                    \
                                                      \
public:                                               \
    virtual type get##name() const { return member; } \
    virtual void set##name(type value) { member = value; }

#define APP_PROPERTY_INIT(type, member, name, init)   \
protected:                                            \
    type member = init;                               \
                                                      \
public:                                               \
    virtual type get##name() const { return member; } \
    virtual void set##name(type value) { member = value; }

// Same for texts and other values passed by reference.
#define APP_PROPERTY_REF(type, member, name)                 \
protected:                                                   \
    type member{};                                           \
                                                             \
public:                                                      \
    virtual const type& get##name() const { return member; } \
    virtual void set##name(const type& value) { member = value; }
