#pragma once

// Base of the managers. Each is one file-level object, built when the library loads and reached through _singleton.
template <class T>
class Singleton {
public:
    static inline T* _singleton = nullptr;

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() { _singleton = nullptr; }

protected:
    explicit Singleton(T* self) { _singleton = self; }
};
