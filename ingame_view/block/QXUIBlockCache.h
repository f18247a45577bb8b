#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

class QXUIBlock;

namespace eng {
class Transform;
}

// The pool of free tile views, so that a new stage makes no views once warm. It
// keeps every view it is given and hands out the one that waited longest.
class QXUIBlockCache {
public:
    using Factory = std::function<std::unique_ptr<QXUIBlock>()>;

    // Once until Release; later calls keep the first parent.
    static void Initialize(eng::Transform* parent);
    static void Release();
    // The looks of every pooled view go; the views stay.
    static void DestroyBlockObjectAll();

    // None when the pool is empty or not initialised.
    static std::unique_ptr<QXUIBlock> Dequeue();
    // False, and the view goes, when there is none or the pool is not initialised.
    static bool Enqueue(std::unique_ptr<QXUIBlock> view);
    static std::size_t Count() { return ms_FreeViews.size(); }

    // What new views are made as in place of the template, for tests; none
    // goes back to the template.
    static void SetFactory(Factory factory);
    static const Factory& GetFactory() { return ms_Factory; }

private:
    static inline std::deque<std::unique_ptr<QXUIBlock>> ms_FreeViews;
    static inline eng::Transform* ms_Parent = nullptr;
    static inline bool ms_IsInitialized = false;
    static inline Factory ms_Factory;
};
