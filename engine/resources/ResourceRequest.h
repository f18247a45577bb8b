#pragma once

#include "engine/task/AsyncOperation.h"

#include <memory>
#include <utility>

namespace eng {

class Resources;

// An asynchronous resource load; Asset() is empty until done, and stays empty
// when nothing loaded from the path.
template <typename T> class ResourceRequest final : public AsyncOperation {
public:
    const std::shared_ptr<T>& Asset() const { return m_Asset; }

private:
    friend class Resources;
    void Complete(std::shared_ptr<T> asset) {
        m_Asset = std::move(asset);
        MarkDone();
    }

    std::shared_ptr<T> m_Asset;
};

} // namespace eng
