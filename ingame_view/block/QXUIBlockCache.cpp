#include "ingame_view/block/QXUIBlockCache.h"

#include "ingame_view/block/QXUIBlock.h"

void QXUIBlockCache::Initialize(eng::Transform* parent) {
    if (ms_IsInitialized) {
        return;
    }
    ms_IsInitialized = true;
    ms_Parent = parent;
    ms_FreeViews.reserve(ms_Capacity);
}

void QXUIBlockCache::Release() {
    ms_FreeViews.clear();
    ms_Parent = nullptr;
    ms_IsInitialized = false;
}

void QXUIBlockCache::DestroyBlockObjectAll() {
    for (const std::unique_ptr<QXUIBlock>& view : ms_FreeViews) {
        view->DestroyBlockObjectAll();
    }
}

std::unique_ptr<QXUIBlock> QXUIBlockCache::Dequeue() {
    if (ms_FreeViews.empty()) {
        std::unique_ptr<QXUIBlock> made = ms_Factory ? ms_Factory() : nullptr;
        return made ? std::move(made) : std::make_unique<QXUIBlock>();
    }
    std::unique_ptr<QXUIBlock> view = std::move(ms_FreeViews.back());
    ms_FreeViews.pop_back();
    return view;
}

void QXUIBlockCache::Enqueue(std::unique_ptr<QXUIBlock> view) {
    if (!view || ms_FreeViews.size() >= ms_Capacity) {
        return;
    }
    if (ms_FreeViews.capacity() < ms_Capacity) {
        ms_FreeViews.reserve(ms_Capacity);
    }
    view->SetParent(ms_Parent);
    ms_FreeViews.push_back(std::move(view));
}

void QXUIBlockCache::SetFactory(Factory factory) {
    ms_Factory = std::move(factory);
}
