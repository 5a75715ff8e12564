#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

inline namespace foundation
{

/// Keeps spare items that are dear to make, such as a delivery's frame buffers, for their next use. Items move in and
/// out, so none can be released twice. Not locked.
template <class Item>
class ObjectPool
{
public:
    using Action = std::function<void(Item&)>;

    /// Either action may be empty.
    ObjectPool(std::function<Item()> create, Action onGet, Action onRelease, size_t initialSize, size_t maxSize)
        : mCreate(std::move(create)), mOnGet(std::move(onGet)), mOnRelease(std::move(onRelease)), mMaxSize(maxSize)
    {
        if (!mCreate)
            throw std::invalid_argument("inCreateFunc");
        mSpare.reserve(maxSize);
        while (mSpare.size() < initialSize)
            mSpare.push_back(mCreate());
    }

    /// The item that came back last, or a new one.
    Item Get()
    {
        if (mSpare.empty())
            mSpare.push_back(mCreate());
        Item item = std::move(mSpare.back());
        mSpare.pop_back();
        if (mOnGet)
            mOnGet(item);
        return item;
    }

    /// A full pool lets the item go, without the release action.
    void Release(Item item)
    {
        if (mSpare.size() >= mMaxSize)
            return;
        if (mOnRelease)
            mOnRelease(item);
        mSpare.push_back(std::move(item));
    }

private:
    std::function<Item()> mCreate;
    Action mOnGet;
    Action mOnRelease;
    size_t mMaxSize;
    std::vector<Item> mSpare;
};

}
