/*
 * Queues idle views between Initialize and Release, first in, first out. Outside that span Enqueue
 * destroys what it is given and Dequeue returns null, which makes QXUIBlock::CreateAndActive build
 * a new view.
 */
#include "ingame_view/block/QXUIBlockCache.h"

#include "ingame_view/block/QXUIBlock.h"

void QXUIBlockCache::Initialize(eng::Transform* parent) {
    if (ms_IsInitialized) {
        return;
    }
    ms_IsInitialized = true;
    ms_Parent = parent;
}

void QXUIBlockCache::Release() {
    if (!ms_IsInitialized) {
        return;
    }
    ms_Parent = nullptr;
    // Destroys the waiting views together with their clones.
    ms_FreeViews.clear();
    ms_IsInitialized = false;
}

void QXUIBlockCache::DestroyBlockObjectAll() {
    for (const std::unique_ptr<QXUIBlock>& view : ms_FreeViews) {
        view->DestroyBlockObjectAll();
    }
}

std::unique_ptr<QXUIBlock> QXUIBlockCache::Dequeue() {
    while (ms_IsInitialized && !ms_FreeViews.empty()) {
        std::unique_ptr<QXUIBlock> view = std::move(ms_FreeViews.front());
        // Taken off the queue before the test, so a lost view is destroyed as the loop moves on.
        ms_FreeViews.pop_front();
        // A view whose clone went with its scene would show nothing.
        if (!view->IsLost()) {
            return view;
        }
    }
    return nullptr;
}

bool QXUIBlockCache::Enqueue(std::unique_ptr<QXUIBlock> view) {
    if (!view || !ms_IsInitialized) {
        return false;
    }
    view->SetParent(ms_Parent);
    ms_FreeViews.push_back(std::move(view));
    return true;
}

void QXUIBlockCache::SetFactory(Factory factory) {
    ms_Factory = std::move(factory);
}
