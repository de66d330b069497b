#pragma once

#include <deque>
#include <memory>
#include <unordered_set>

// Objects handed out by the library are never freed before the process ends: an arena keeps each
// one, and a registry records which of them the device still holds. Handles that come back from
// the program (items to erase, apps to remove) are looked up in the registry by address and never
// dereferenced when unknown. Not synchronised: the owning device's mutex guards both.
template <class T>
class SimArena
{
public:
    template <class... Args>
    T *make(Args &&...args)
    {
        m_objects.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return m_objects.back().get();
    }

private:
    std::deque<std::unique_ptr<T>> m_objects;
};

template <class T>
class SimRegistry
{
public:
    void add(const T *item) { m_live.insert(item); }
    void retire(const T *item) { m_live.erase(item); }
    bool contains(const void *item) const { return m_live.count(static_cast<const T *>(item)) != 0; }
    void clear() { m_live.clear(); }
    size_t size() const { return m_live.size(); }

private:
    std::unordered_set<const T *> m_live;
};
