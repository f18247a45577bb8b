/*
 * Keeps queued load steps in the order they were added and hands them out by index, answering null
 * instead of failing when the index lies outside the list.
 */
#include "app/scene/load/QXLoadFunctionDataList.h"

#include <utility>

void QXLoadFunctionDataList::Add(QXLoadFunction function, QXLoadArgs args) {
    auto data = std::make_shared<QXLoadFunctionData>();
    data->Function = std::move(function);
    data->Args = std::move(args);
    m_List.push_back(std::move(data));
}

void QXLoadFunctionDataList::Add(std::shared_ptr<QXLoadFunctionData> data) {
    m_List.push_back(std::move(data));
}

std::shared_ptr<QXLoadFunctionData> QXLoadFunctionDataList::GetFunctionData(int index) const {
    // A record whose Function has no callable counts as missing here, though GetAt still returns
    // it and Count still includes it.
    auto data = GetAt(index);
    return data != nullptr && data->Function ? data : nullptr;
}

std::shared_ptr<QXLoadFunctionData> QXLoadFunctionDataList::GetAt(int index) const {
    return InRange(index) ? m_List[static_cast<std::size_t>(index)] : nullptr;
}

std::string QXLoadFunctionDataList::GetFunctionName(int index) const {
    auto data = GetFunctionData(index);
    return data != nullptr ? data->Function.Name : "null";
}

// Later records move down by one, so indices taken earlier shift.
void QXLoadFunctionDataList::RemoveAt(int index) {
    if (InRange(index)) {
        m_List.erase(m_List.begin() + index);
    }
}
