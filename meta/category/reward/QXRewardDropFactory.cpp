/*
 * Turns drop and item type values into new records, so callers need not name the concrete classes.
 * Create makes a whole table, while the other functions make the groups and items that go inside
 * one. Nothing is linked together here: each result belongs to the caller, who adds it to its
 * parent.
 */
#include "meta/category/reward/QXRewardDropFactory.h"

#include "meta/category/reward/QXRewardDropAssign.h"
#include "meta/category/reward/QXRewardDropRandom.h"
#include "meta/category/reward/QXRewardDropRandomItemBuff.h"
#include "meta/category/reward/QXRewardDropRandomItemConsume.h"
#include "meta/category/reward/QXRewardDropRandomItemMoney.h"
#include "meta/category/reward/QXRewardDropRandomItemPiece.h"
#include "meta/category/reward/QXRewardDropRandomItemWeapon.h"

std::unique_ptr<QXRewardDropBase> QXRewardDropFactory::Create(uint32_t uid, RandomDropType type) {
    // A base pointer lets both cases share the UID step after the switch.
    std::unique_ptr<QXRewardDropBase> drop;
    switch (type) {
    case RandomDropType::Assign:
        drop = std::make_unique<QXRewardDropAssign>();
        break;
    case RandomDropType::Random:
        drop = std::make_unique<QXRewardDropRandom>();
        break;
    default:
        // Leaves before the UID is set, so drop is never null past the switch.
        return nullptr;
    }
    // Create(12, RandomDropType::Random) thus gives a QXRewardDropRandom with UID 12.
    drop->UID = uid;
    return drop;
}

std::unique_ptr<QXRewardDropRandomItemBaseGroup> QXRewardDropFactory::CreateRandomGroup() {
    return std::make_unique<QXRewardDropRandomItemBaseGroup>();
}

std::unique_ptr<QXRewardDropAssignItemGroup> QXRewardDropFactory::CreateAssignGroup() {
    return std::make_unique<QXRewardDropAssignItemGroup>();
}

std::unique_ptr<QXRewardDropAssignItem> QXRewardDropFactory::CreateAssignItem() {
    return std::make_unique<QXRewardDropAssignItem>();
}

std::unique_ptr<QXRewardDropRandomItemBase> QXRewardDropFactory::CreateRandomItem(RandomDropItemType type) {
    switch (type) {
    case RandomDropItemType::Buff:
        return std::make_unique<QXRewardDropRandomItemBuff>();
    case RandomDropItemType::Consume:
        return std::make_unique<QXRewardDropRandomItemConsume>();
    case RandomDropItemType::Money:
        return std::make_unique<QXRewardDropRandomItemMoney>();
    case RandomDropItemType::Weapon:
        return std::make_unique<QXRewardDropRandomItemWeapon>();
    // The class is called Piece, without the Weapon of the enum value.
    case RandomDropItemType::WeaponPiece:
        return std::make_unique<QXRewardDropRandomItemPiece>();
    default:
        return nullptr;
    }
}
