#pragma once

#include <stdexcept>

inline namespace platform
{

/// Base of a root object that is reached by `instance()`. Whoever creates it owns it, and one lives at a time.
template <class T>
class SingleInstance
{
public:
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    static bool exists() { return mInstance != nullptr; }

    static T& instance()
    {
        if (!mInstance)
            throw std::logic_error("A root object was used while it does not exist");
        return static_cast<T&>(*mInstance);
    }

protected:
    SingleInstance()
    {
        if (mInstance)
            throw std::logic_error("A root object was created twice");
        mInstance = this;
    }

    ~SingleInstance() { mInstance = nullptr; }

private:
    static inline SingleInstance* mInstance = nullptr;
};

}
