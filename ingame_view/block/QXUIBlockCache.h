#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class QXUIBlock;

namespace eng {
class Transform;
}

// The pool of free tile views, so that a new stage makes no views once warm.
class QXUIBlockCache {
public:
    static constexpr std::size_t ms_Capacity = 256;
    using Factory = std::function<std::unique_ptr<QXUIBlock>()>;

    // Once; later calls keep the first parent.
    static void Initialize(eng::Transform* parent);
    static void Release();
    static void DestroyBlockObjectAll();

    // A free view, or a new one from the factory.
    static std::unique_ptr<QXUIBlock> Dequeue();
    // A view past the capacity is destroyed.
    static void Enqueue(std::unique_ptr<QXUIBlock> view);
    static std::size_t Count() { return ms_FreeViews.size(); }

    // Makes the views the pool hands out when it is empty; none restores plain views.
    static void SetFactory(Factory factory);

private:
    static inline std::vector<std::unique_ptr<QXUIBlock>> ms_FreeViews;
    static inline eng::Transform* ms_Parent = nullptr;
    static inline bool ms_IsInitialized = false;
    static inline Factory ms_Factory;
};
