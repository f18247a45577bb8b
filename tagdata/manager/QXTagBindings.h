#pragma once

#include <string>

namespace QXTag {

class QXTagRootData;

// What the manager needs from the game whose data set it holds, and cannot know
// itself: the data classes, the holder each category goes to, the steps the
// game's tables take after a load and before a binary save, and where the
// game's project folder lies. The game installs its bindings before its first
// load; without them a set reads with the plain types alone and binds nothing.
class QXTagBindings {
public:
    // Registers every data class; repeated runs change nothing.
    virtual void RegisterClasses() const = 0;
    // Puts each category of the root into the holder of its class; a null root
    // empties every holder.
    virtual void BindCategories(const QXTagRootData* root) const = 0;
    virtual void ScanShopProducts() const = 0;
    virtual void RebuildStageMap() const = 0;
    // Writes the records that the binary form keeps in files of their own.
    virtual void SaveRecordFiles() const = 0;
    // The folder that holds the game's assets folder; empty when unknown.
    virtual std::string ProjectPath() const = 0;

    // The bindings must outlive every manager; null takes them away.
    static void Install(const QXTagBindings* bindings);
    static const QXTagBindings* Installed();

protected:
    ~QXTagBindings() = default;
};

} // namespace QXTag
