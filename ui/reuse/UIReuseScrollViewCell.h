#pragma once

#include "engine/core/Component.h"

class IReuseCellData;

// The part of a recycled cell that shows one data item.
class UIReuseScrollViewCell : public eng::Component {
public:
    virtual void UpdateData(IReuseCellData& data) = 0;
};
