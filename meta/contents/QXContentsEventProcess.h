#pragma once

#include "meta/contents/QXContentsEventCallback.h"
#include "meta/contents/QXContentsEventData.h"

#include <cstdint>
#include <string>

class QXLocalDB;

// The game server, run on this machine: answers every contents event from the
// save records, within the call.
class QXContentsEventProcess {
public:
    static void Initialize() {}
    static void Clear() {}

    // Events that nothing answers (and a missing request) call no callback at all.
    static void Dispatch(const QXContentsEventData* request, const QXContentsEventCallback& callback);

    // Seeds the draw of the daily stage, so that a sequence of draws can be repeated;
    // 0 takes a seed from the clock, as the first draw does when none was set.
    static void SetRandomSeed(int seed);

    static bool CanEnterNormalLevel(int32_t level);
    static void BuyProduct(const std::string& productId, uint32_t shopUid, uint32_t shopItemUid,
                           const QXContentsEventCallback& callback);
};
