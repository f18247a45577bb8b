/*
 * Turns plain function arguments into typed request records and hands each one to
 * QXContentsEventProcess. Every method follows the same path: build a request on the stack, fill
 * in its fields, then pass its address and the caller's callback to Dispatch. The request dies
 * when the method returns, so whatever handles it must finish with the pointer within the call. No
 * state is kept between calls, and the methods return nothing, so a result reaches the caller
 * through the callback alone.
 */
#include "meta/contents/QXContentsEventSender.h"

#include "meta/contents/QXContentsEventProcess.h"
#include "meta/contents/records/QXContentsEventData_Req_AddNpcLikesCount.h"
#include "meta/contents/records/QXContentsEventData_Req_AddNpcLikesScore.h"
#include "meta/contents/records/QXContentsEventData_Req_BuyCashItem.h"
#include "meta/contents/records/QXContentsEventData_Req_BuyFloor.h"
#include "meta/contents/records/QXContentsEventData_Req_BuyTile.h"
#include "meta/contents/records/QXContentsEventData_Req_CheatKey.h"
#include "meta/contents/records/QXContentsEventData_Req_ClearDailyStage.h"
#include "meta/contents/records/QXContentsEventData_Req_ClearHardStage.h"
#include "meta/contents/records/QXContentsEventData_Req_ClearNormalStage.h"
#include "meta/contents/records/QXContentsEventData_Req_ClearTutorial.h"
#include "meta/contents/records/QXContentsEventData_Req_CreateAccount.h"
#include "meta/contents/records/QXContentsEventData_Req_DailyReward.h"
#include "meta/contents/records/QXContentsEventData_Req_EnterDailyStage.h"
#include "meta/contents/records/QXContentsEventData_Req_EnterHardStage.h"
#include "meta/contents/records/QXContentsEventData_Req_EnterNormalStage.h"
#include "meta/contents/records/QXContentsEventData_Req_GetCashShopItemList.h"
#include "meta/contents/records/QXContentsEventData_Req_Login.h"
#include "meta/contents/records/QXContentsEventData_Req_RestoreCashItem.h"
#include "meta/contents/records/QXContentsEventData_Req_RotateTile.h"
#include "meta/contents/records/QXContentsEventData_Req_StartTutorial.h"
#include "meta/contents/records/QXContentsEventData_Req_SwipeTile.h"
#include "meta/contents/records/QXContentsEventData_Req_UpdateDailyContents.h"
#include "meta/contents/records/QXContentsEventData_Req_UseHint.h"
#include "platform/system/QXSystemInfo.h"

// Sends a request with no field set here: the record's type alone says what is asked. The account
// values come back in the answer, such as the best cleared levels, the star count and the hint
// count.
void QXContentsEventSender::Login(const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_Login request;
    QXContentsEventProcess::Dispatch(&request, callback);
}

void QXContentsEventSender::CreateAccount(const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_CreateAccount request;
    QXContentsEventProcess::Dispatch(&request, callback);
}

// Takes no level or time from the caller; the daily level, clear count and end time are all read
// from the answer.
void QXContentsEventSender::UpdateDailyContents(const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_UpdateDailyContents request;
    QXContentsEventProcess::Dispatch(&request, callback);
}

// The answer record has IsAds and FieldLevel fields too, and the receiver picks its log label from
// that flag: "DailyRewardAds" when true, "DailyReward" when false.
void QXContentsEventSender::DailyReward(QXDailyRewardType type, bool isAds, int32_t fieldLevel,
                                        const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_DailyReward request;
    request.DailyRewardType = type;
    request.IsAds = isAds;
    request.FieldLevel = fieldLevel;
    QXContentsEventProcess::Dispatch(&request, callback);
}

// Starting and clearing a tutorial are two separate events that carry the same kind of ID, so the
// caller passes the same tutorialUid to both when they concern one tutorial.
void QXContentsEventSender::StartTutorial(uint32_t tutorialUid, const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_StartTutorial request;
    request.TutorialUID = tutorialUid;
    QXContentsEventProcess::Dispatch(&request, callback);
}

void QXContentsEventSender::ClearTutorial(uint32_t tutorialUid, const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_ClearTutorial request;
    request.TutorialUID = tutorialUid;
    QXContentsEventProcess::Dispatch(&request, callback);
}

// The level is passed on as given; nothing here tests whether it may be entered. A refusal would
// show in the IsSuccess flag of the answer, so the callback should look at that before the stage
// is opened.
void QXContentsEventSender::EnterNormalStage(int32_t fieldLevel, const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_EnterNormalStage request;
    request.FieldLevel = fieldLevel;
    QXContentsEventProcess::Dispatch(&request, callback);
}

// The normal clear is the one stage event that also carries a playing time, in seconds as a float;
// the hard and daily clears send the level alone.
void QXContentsEventSender::ClearNormalStage(int32_t fieldLevel, float playingTimeSec,
                                             const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_ClearNormalStage request;
    request.FieldLevel = fieldLevel;
    request.PlayingTimeSec = playingTimeSec;
    QXContentsEventProcess::Dispatch(&request, callback);
}

void QXContentsEventSender::EnterHardStage(int32_t fieldLevel, const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_EnterHardStage request;
    request.FieldLevel = fieldLevel;
    QXContentsEventProcess::Dispatch(&request, callback);
}

// Uses a request type of its own rather than a flag on the normal clear, since the answers differ:
// this one brings back the best hard level, the other the best normal level.
void QXContentsEventSender::ClearHardStage(int32_t fieldLevel, const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_ClearHardStage request;
    request.FieldLevel = fieldLevel;
    QXContentsEventProcess::Dispatch(&request, callback);
}

// Field type and level say where the hint was used. The number of hints is not part of the
// request, as one call stands for one hint; the new total comes back in the answer.
void QXContentsEventSender::UseHint(QXFieldType fieldType, int32_t fieldLevel,
                                    const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_UseHint request;
    request.FieldType = fieldType;
    request.FieldLevel = fieldLevel;
    QXContentsEventProcess::Dispatch(&request, callback);
}

// The answer has its own FieldLevel and FieldType, which tell a daily stage from a DailyRandom
// one. Read the stage from there rather than assuming the level that was sent.
void QXContentsEventSender::EnterDailyStage(int32_t fieldLevel, const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_EnterDailyStage request;
    request.FieldLevel = fieldLevel;
    QXContentsEventProcess::Dispatch(&request, callback);
}

void QXContentsEventSender::ClearDailyStage(int32_t fieldLevel, const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_ClearDailyStage request;
    request.FieldLevel = fieldLevel;
    QXContentsEventProcess::Dispatch(&request, callback);
}

void QXContentsEventSender::RotateTile(int32_t tileId, const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_RotateTile request;
    request.TileID = tileId;
    QXContentsEventProcess::Dispatch(&request, callback);
}

// The source is given by region alone, while the destination has a region and a cell.
void QXContentsEventSender::SwipeTile(int32_t tileId, QXMyParkCellRegionType source,
                                      QXMyParkCellRegionType destination, int32_t destinationX,
                                      int32_t destinationY, const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_SwipeTile request;
    request.TileID = tileId;
    request.SrcRegionType = source;
    request.DestRegionType = destination;
    // The two numbers are joined into one coordinate, x first. Both are int32_t, so swapping them
    // would still compile and point to another cell: 3, 5 is not 5, 3.
    request.DestCoord = QXCoordinate{destinationX, destinationY};
    QXContentsEventProcess::Dispatch(&request, callback);
}

// Unlike SwipeTile, this request holds x and y as two separate fields, not as one QXCoordinate.
void QXContentsEventSender::BuyFloor(int32_t x, int32_t y, const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_BuyFloor request;
    request.CoordX = x;
    request.CoordY = y;
    QXContentsEventProcess::Dispatch(&request, callback);
}

// Names only the kind of purchase; no price or tile ID is sent from here.
void QXContentsEventSender::BuyTile(QXMyParkBuyTileType type, const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_BuyTile request;
    request.BuyTileType = type;
    QXContentsEventProcess::Dispatch(&request, callback);
}

// Neither of the two likes events takes an amount from the caller, so count and score differ by
// request type alone.
void QXContentsEventSender::AddNpcLikesCount(const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_AddNpcLikesCount request;
    QXContentsEventProcess::Dispatch(&request, callback);
}

void QXContentsEventSender::AddNpcLikesScore(const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_AddNpcLikesScore request;
    QXContentsEventProcess::Dispatch(&request, callback);
}

// Both values are handed over unread whatever the type is, so a caller has to fill them as the
// chosen cheat type expects.
void QXContentsEventSender::CheatKey(ContentsCheatKeyType type, uint32_t value01, uint32_t value02,
                                     const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_CheatKey request;
    request.CheatKeyType = type;
    request.Value01 = value01;
    request.Value02 = value02;
    QXContentsEventProcess::Dispatch(&request, callback);
}
void QXContentsEventSender::GetCashShopItemList(const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_GetCashShopItemList request;
    QXContentsEventProcess::Dispatch(&request, callback);
}

// Four of the parameters are strings and two are uint32_t IDs, so swapped arguments compile
// without a warning. Check the order against the signature whenever a call is changed.
void QXContentsEventSender::BuyCashItem(const std::string& productId, const std::string& receipt,
                                        int32_t productType, uint32_t shopUid, uint32_t shopItemUid,
                                        const std::string& signature, const std::string& payloadJson,
                                        const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_BuyCashItem request;
    request.ShopUID = shopUid;
    request.ShopItemUID = shopItemUid;
    request.ProductID = productId;
    request.Receipt = receipt;
    request.ProductType = productType;
    request.Signature = signature;
    // The platform is read from the running system instead of being a parameter, so callers cannot
    // pass one that disagrees with the device.
    request.OSType = QXSystemInfo::GetOSType();
    request.PayloadJson = payloadJson;
    QXContentsEventProcess::Dispatch(&request, callback);
}

// Sends one item ID and its receipt, so restoring several items takes one call for each. The
// answer's IsVipUser flag makes the receiver hide the banner.
void QXContentsEventSender::RestoreCashItem(uint32_t shopItemId, const std::string& receipt,
                                            const QXContentsEventCallback& callback) {
    QXContentsEventData_Req_RestoreCashItem request;
    request.ShopItemID = shopItemId;
    request.Receipt = receipt;
    QXContentsEventProcess::Dispatch(&request, callback);
}
