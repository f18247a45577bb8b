/*
 * An ordered queue of shared load-step records, read by index while a load runs and emptied in one
 * go afterwards.
 */
#pragma once

#include "app/scene/load/QXLoadFunctionData.h"

#include <memory>
#include <string>
#include <vector>

class QXLoadFunctionDataList {
public:
    void Add(QXLoadFunction function, QXLoadArgs args);
    void Add(std::shared_ptr<QXLoadFunctionData> data);
    int Count() const { return static_cast<int>(m_List.size()); }
    // Null also for a record without a function.
    std::shared_ptr<QXLoadFunctionData> GetFunctionData(int index) const;
    // Returns the record as stored, with or without a function; null when the index is out of
    // range.
    std::shared_ptr<QXLoadFunctionData> GetAt(int index) const;
    std::string GetFunctionName(int index) const;
    void RemoveAt(int index);
    void Clear() { m_List.clear(); }

private:
    bool InRange(int index) const { return index >= 0 && index < Count(); }

    std::vector<std::shared_ptr<QXLoadFunctionData>> m_List;
};
