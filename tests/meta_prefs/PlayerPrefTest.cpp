/*
 * Checks the preference store behind QXPlayerPref and the on/off flags that QXPlayerPrefLogic
 * keeps in it. Memory and disk are told apart with eng::Prefs::Reload: a value that survives it
 * had been flushed, and a change that vanishes had not. The flag tests plant raw values through
 * QXPlayerPref and read them through the logic, while the object tests send a small record through
 * its JSON functions and back.
 */
#include "meta/prefs/QXPlayerPref.h"
#include "meta/prefs/QXPlayerPrefLogic.h"

#include "engine/io/Prefs.h"
#include "tests/support/TempDataDir.h"

#include <functional>
#include <stdexcept>

namespace {

using Module::QXPlayerPref;

// A flag seen from both sides: the raw key, for planting values the setter would not write, and
// the logic's own reader and setter.
struct Flag {
    const char* m_Key;
    std::function<bool()> m_IsOn;
    std::function<void()> m_TurnOn;
};

// The logic asks whether a new object is still unseen, so the last row negates the answer to make
// "on" mean "seen". Its key ends in the level, 12.
const Flag kFlags[] = {
    {"AAC0-ET45-468E-A7F7-9543", QXPlayerPrefLogic::IsDeveloperMode,
     [] { QXPlayerPrefLogic::SetDeveloperMode(true); }},
    {"8AC0-FT45-4681-37F7-9543", QXPlayerPrefLogic::IsSpareFlagOn,
     [] { QXPlayerPrefLogic::SetSpareFlag(true); }},
    {"IntersAdsShow", QXPlayerPrefLogic::IsIntersAdsShown, QXPlayerPrefLogic::MarkIntersAdsShown},
    {"ShowIngameNewObjectKey_12", [] { return !QXPlayerPrefLogic::IsIngameNewObjectUnseen(12); },
     [] { QXPlayerPrefLogic::MarkIngameNewObjectSeen(12); }},
};

using PlayerPrefLogicTest = TempDataDirTest;

TEST_F(PlayerPrefLogicTest, OnlyExactlyOneCountsAndSettersFlush) {
    for (const Flag& flag : kFlags) {
        SCOPED_TRACE(flag.m_Key);
        EXPECT_FALSE(flag.m_IsOn());
        for (const int stored : {0, 2, -1}) {
            QXPlayerPref::SetInt(flag.m_Key, stored);
            EXPECT_FALSE(flag.m_IsOn()) << stored;
        }
        // The type counts too: the text "1" is not the number 1.
        QXPlayerPref::SetString(flag.m_Key, "1");
        EXPECT_FALSE(flag.m_IsOn());

        // The setter has to replace the text planted above, not just fill an empty key.
        flag.m_TurnOn();
        EXPECT_TRUE(flag.m_IsOn());
        eng::Prefs::Reload();
        EXPECT_EQ(QXPlayerPref::GetInt(flag.m_Key), 1);
        EXPECT_TRUE(flag.m_IsOn());
    }
    QXPlayerPrefLogic::ClearDeveloperMode();
    QXPlayerPrefLogic::ClearSpareFlag();
    eng::Prefs::Reload();
    // The default of -1 tells a stored 0 from a missing key: clearing writes 0 and keeps the key.
    EXPECT_EQ(QXPlayerPref::GetInt("AAC0-ET45-468E-A7F7-9543", -1), 0);
    EXPECT_EQ(QXPlayerPref::GetInt("8AC0-FT45-4681-37F7-9543", -1), 0);
}

TEST_F(PlayerPrefLogicTest, ClearingNewObjectMarksStopsAtLevel2000) {
    // 2000 is the last level that clearing covers and 2001 the first it leaves, so the pair pins
    // the bound.
    for (const int level : {1, 12, 2000, 2001}) {
        QXPlayerPrefLogic::MarkIngameNewObjectSeen(level);
    }
    QXPlayerPrefLogic::ClearIngameNewObjectMarks();
    eng::Prefs::Reload();
    for (const int level : {1, 12, 2000}) {
        EXPECT_TRUE(QXPlayerPrefLogic::IsIngameNewObjectUnseen(level)) << level;
        // Unlike the two flags above, a cleared mark is deleted, not set to 0.
        EXPECT_FALSE(QXPlayerPref::HasKey(QXPlayerPrefLogic::IngameNewObjectKeyOf(level)));
    }
    EXPECT_FALSE(QXPlayerPrefLogic::IsIngameNewObjectUnseen(2001));
}

TEST_F(PlayerPrefLogicTest, ResetFlagsLeavesTheInterstitialMarkUnflushed) {
    QXPlayerPrefLogic::SetDeveloperMode(true);
    QXPlayerPrefLogic::SetSpareFlag(true);
    QXPlayerPrefLogic::MarkIntersAdsShown();
    QXPlayerPrefLogic::MarkIngameNewObjectSeen(3);

    // Turns three flags off in memory but flushes two. The interstitial mark has to be reset after
    // the last flush in there, or that flush would carry its 0 to disk as well.
    QXPlayerPrefLogic::ResetFlags();
    EXPECT_FALSE(QXPlayerPrefLogic::IsDeveloperMode());
    EXPECT_FALSE(QXPlayerPrefLogic::IsSpareFlagOn());
    EXPECT_FALSE(QXPlayerPrefLogic::IsIntersAdsShown());

    // What the file holds: the two flushed flags off, the mark still 1 until the next flush.
    eng::Prefs::Reload();
    EXPECT_FALSE(QXPlayerPrefLogic::IsDeveloperMode());
    EXPECT_FALSE(QXPlayerPrefLogic::IsSpareFlagOn());
    EXPECT_TRUE(QXPlayerPrefLogic::IsIntersAdsShown());
    EXPECT_FALSE(QXPlayerPrefLogic::IsIngameNewObjectUnseen(3));
}

// A record for the object tests. m_Throw is not part of the JSON; it makes the serialiser fail on
// purpose.
struct Option {
    int m_Volume = 0;
    std::string m_Name;
    bool m_Throw = false;
};

// The JSON library finds this and from_json by argument lookup, so both must stay in the namespace
// of Option.
void to_json(nlohmann::json& json, const Option& option) {
    if (option.m_Throw) {
        throw std::runtime_error("serialiser failed");
    }
    json = {{"Volume", option.m_Volume}, {"Name", option.m_Name}};
}

void from_json(const nlohmann::json& json, Option& option) {
    // at throws when the field is missing and get_to when its type is wrong; GetObject must turn
    // both into "no record".
    json.at("Volume").get_to(option.m_Volume);
    json.at("Name").get_to(option.m_Name);
}

using PlayerPrefTest = TempDataDirTest;

TEST_F(PlayerPrefTest, RecordsGoInAsJsonTextAndComeBack) {
    QXPlayerPref::SetObject("opt", Option{7, "loud"});
    // Name comes first although to_json lists Volume first: the library keeps object keys sorted.
    EXPECT_EQ(QXPlayerPref::GetString("opt"), R"({"Name":"loud","Volume":7})");
    const auto back = QXPlayerPref::GetObject<Option>("opt");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->m_Volume, 7);
    EXPECT_EQ(back->m_Name, "loud");

    // A record whose text comes out empty keeps the stored one.
    QXPlayerPref::SetObject("opt", Option{1, "x", true});
    EXPECT_EQ(QXPlayerPref::GetObject<Option>("opt")->m_Volume, 7);

    // SetObject does not flush.
    eng::Prefs::Reload();
    EXPECT_FALSE(QXPlayerPref::HasKey("opt"));
}

TEST_F(PlayerPrefTest, MissingEmptyOrDamagedTextGivesNoRecord) {
    EXPECT_FALSE(QXPlayerPref::GetObject<Option>("missing").has_value());
    // In order: empty, not JSON, a field of the wrong type, a field missing, and valid JSON that
    // is no object. The last four each log one line.
    const char* stored[] = {"", "{not json", R"({"Volume":"seven","Name":"x"})", R"({"Name":"x"})", "[]"};
    for (const char* text : stored) {
        QXPlayerPref::SetString("opt", text);
        EXPECT_FALSE(QXPlayerPref::GetObject<Option>("opt").has_value()) << text;
    }
    // Only the damaged texts are worth a log line; an empty one is just "no value".
    EXPECT_EQ(m_Log.size(), 4u);
}

TEST_F(PlayerPrefTest, ReadsOfMissingKeysGiveTheirDefaults) {
    EXPECT_EQ(QXPlayerPref::GetInt("k"), 0);
    EXPECT_EQ(QXPlayerPref::GetInt("k", 4), 4);
    EXPECT_EQ(QXPlayerPref::GetString("k"), "");
    EXPECT_EQ(QXPlayerPref::GetString("k", "fb"), "fb");
    EXPECT_EQ(QXPlayerPref::GetFloat("k"), 0.0f);
    EXPECT_EQ(QXPlayerPref::GetFloat("k", 1.5f), 1.5f);
    QXPlayerPref::SetInt("k", 3);
    QXPlayerPref::Save();
    // The delete is not flushed, so Reload brings back the 3 that was saved before it.
    QXPlayerPref::DeleteKey("k");
    EXPECT_FALSE(QXPlayerPref::HasKey("k"));
    eng::Prefs::Reload();
    EXPECT_EQ(QXPlayerPref::GetInt("k"), 3);
}

} // namespace
