#pragma once

// What an item is; fixed by the item record's class, never stored.
enum class ItemType { None = 0, Money = 1, Hint = 2, MaxCount = 3 };
