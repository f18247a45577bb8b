#pragma once

#include "tagdata/manager/QXTagBindings.h"

namespace QXTag {

// The game's side of its data set: its data classes, the holder of each of its
// eighteen categories, the shop and stage steps of a load and a save, the
// project folder and the device's currency symbol.
class QXGameTagBindings final : public QXTagBindings {
public:
    // The program, and every tool and test that reads the game's data, calls
    // this before the first read; repeated calls change nothing.
    static void Install();

    void RegisterClasses() const override;
    void BindCategories(const QXTagRootData* root) const override;
    void ScanShopProducts() const override;
    void RebuildStageMap() const override;
    void SaveRecordFiles() const override;
    std::string ProjectPath() const override;
};

} // namespace QXTag
