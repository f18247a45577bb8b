#pragma once

// The kind of a random drop entry; fixed by the entry's class, never stored.
enum class RandomDropItemType {
    None = 0,
    Buff = 1,
    Consume = 2,
    Money = 3,
    Weapon = 4,
    WeaponPiece = 5,
    MaxCount = 6
};
