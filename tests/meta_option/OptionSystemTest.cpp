/*
 * Checks how QXOptionSystem loads option records, stores changes to them and tells listeners, and
 * how the records compare and parse on their own. Tests that need stored records call Load first,
 * then hand a record to a setter and look at the stored text or at what a listener noted. To tell
 * a write from no write, Mark puts a fixed text under the record's key, and that text survives as
 * long as the setter wrote nothing. Where flushing matters, eng::Prefs::Reload drops values that
 * were not flushed, so the next read shows what was on disk.
 */
#include "meta/option/QXOptionSystem.h"
#include "meta/prefs/QXPlayerPref.h"

#include "engine/io/Prefs.h"
#include "tests/support/TempDataDir.h"

#include <string>
#include <vector>

namespace {

using Module::QXPlayerPref;
using Type = QXOptionDefines::GameOptionType;
using ShowType = QXOptionDefines::AppEvaluateShowType;

constexpr const char* kSoundKey = "C4289AC9-D2AD-4C31-A11C-6DB7155412F3QXSoundOptionData0.0.0.2";
constexpr const char* kPushKey = "C4289AC9-D2AD-4C31-A11C-6DB7155412F3QXPushOptionData0.0.0.1";
constexpr const char* kRatingKey = "C4289AC9-D2AD-4C31-A11C-6DB7155412F3QXAppEvaluateOptionData0.0.0.1";
constexpr const char* kUntouched = "untouched";

class OptionSystemTest : public TempDataDirTest {
protected:
    // Marks a stored record in memory only, so a write of it shows as a changed text.
    static void Mark(const char* key) { QXPlayerPref::SetString(key, kUntouched); }

    // Starts without loaded records; a test that wants them calls Load itself.
    QXOptionSystem m_Options;
};

TEST_F(OptionSystemTest, LoadTellsTheSoundGraphicAndPushListenersInThatOrder) {
    std::vector<Type> told;
    // The listeners are added in the reverse of the expected order, so the result cannot come from
    // the order of adding. The rating listener is added too, but Load does not tell it.
    for (const Type type : {Type::AppEvaluate, Type::Push, Type::Graphic, Type::Sound}) {
        m_Options.AddChangeListener(
            type, [&told](const QXOptionBase& option) { told.push_back(option.OptionType()); });
    }
    m_Options.Load();
    EXPECT_EQ(told, (std::vector<Type>{Type::Sound, Type::Graphic, Type::Push}));
}

TEST_F(OptionSystemTest, AnUnchangedSoundWritesNothingAndAChangedOneIsOnDiskAndTold) {
    m_Options.Load();
    std::vector<bool> mutes;
    // Added after Load, because Load tells sound listeners as well and would put an entry into
    // mutes.
    m_Options.AddChangeListener(Type::Sound, [&mutes](const QXOptionBase& option) {
        // A cast to a reference throws if the record is of another type, so this also checks what
        // the listener is given.
        mutes.push_back(dynamic_cast<const QXSoundOptionData&>(option).m_MasterBGMMute);
    });
    Mark(kSoundKey);

    // A copy: editing it leaves the system's own record alone, so the setter can still see a
    // difference.
    QXSoundOptionData sound = m_Options.GetSoundOption();
    m_Options.SetSoundOption(sound);
    EXPECT_EQ(QXPlayerPref::GetString(kSoundKey), kUntouched);
    EXPECT_TRUE(mutes.empty());

    sound.m_MasterBGMMute = true;
    m_Options.SetSoundOption(sound);
    EXPECT_EQ(mutes, std::vector<bool>{true});
    // Drops what was not flushed. The text read next therefore comes from disk and shows that the
    // setter flushed it.
    eng::Prefs::Reload();
    EXPECT_EQ(QXPlayerPref::GetString(kSoundKey),
              R"({"MasterBGMMute":true,"SFXMute":false,"Version":"0.0.0.2"})");
}

TEST_F(OptionSystemTest, GraphicLevelFollowsTheSamePattern) {
    m_Options.Load();
    int told = 0;
    m_Options.AddChangeListener(Type::Graphic, [&told](const QXOptionBase&) { ++told; });
    // The loaded level is already 1, so this call changes nothing and tells nobody; the single
    // count comes from the step to 2.
    m_Options.SetGraphicLevel(1);
    m_Options.SetGraphicLevel(2);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(m_Options.GetGraphicLevel(), 2);
}

TEST_F(OptionSystemTest, PushChangesAreStoredWithoutListeners) {
    m_Options.Load();
    int told = 0;
    // Load does tell push listeners, so the listener has to be added after it for the count to
    // speak for the setter alone.
    m_Options.AddChangeListener(Type::Push, [&told](const QXOptionBase&) { ++told; });
    Mark(kPushKey);

    QXPushOptionData push = m_Options.GetPushOption();
    m_Options.SetPushOption(push);
    EXPECT_EQ(QXPlayerPref::GetString(kPushKey), kUntouched);

    push.m_UsePush = false;
    m_Options.SetPushOption(push);
    EXPECT_EQ(told, 0);
    eng::Prefs::Reload();
    EXPECT_EQ(QXPlayerPref::GetString(kPushKey),
              R"({"UsePush":false,"UseGlobalPush":true,"Version":"0.0.0.1"})");
}

// One step from a stored rating to a new one; m_Writes says whether setting the new one must write
// the record again.
struct RatingCase {
    ShowType m_StoredType;
    const char* m_StoredTicks;
    ShowType m_NewType;
    const char* m_NewTicks;
    bool m_Writes;
};

// The tick values in the third row differ by 1 in 18 digits, which a comparison through double
// would miss. In the last row "0" and "" both read as 0 ticks, yet the record is written, so equal
// numbers are not enough.
const RatingCase kRatingCases[] = {
    {ShowType::FirstShow, "0", ShowType::FirstShow, "0", false},
    {ShowType::FirstShow, "0", ShowType::DontShow, "0", true},
    {ShowType::AfterShow, "638400000000000000", ShowType::AfterShow, "638400000000000001", true},
    // Without a start time two records never count as the same.
    {ShowType::FirstShow, "", ShowType::FirstShow, "", true},
    {ShowType::FirstShow, "0", ShowType::FirstShow, "", true},
};

TEST_F(OptionSystemTest, ARatingWithoutStartTimeIsAlwaysStored) {
    m_Options.Load();
    for (const RatingCase& rating : kRatingCases) {
        SCOPED_TRACE(std::string(rating.m_StoredTicks) + " -> " + rating.m_NewTicks);
        m_Options.SetAppEvaluateOption(rating.m_StoredType, rating.m_StoredTicks);
        // Must come after the first setter call, which may write by itself; from here a changed
        // text can only come from the second call.
        Mark(kRatingKey);
        m_Options.SetAppEvaluateOption(rating.m_NewType, rating.m_NewTicks);
        EXPECT_EQ(QXPlayerPref::GetString(kRatingKey) != kUntouched, rating.m_Writes);
        EXPECT_EQ(m_Options.GetAppEvaluateOption().m_AfterShowCheckStartUtcTicks, rating.m_NewTicks);
        m_Options.Save();
    }
}

TEST_F(OptionSystemTest, ListenersRunInTheOrderAddedAndRemovedOnesNoMore) {
    std::string calls;
    const auto first =
        m_Options.AddChangeListener(Type::Sound, [&calls](const QXOptionBase&) { calls += 'a'; });
    m_Options.AddChangeListener(Type::Sound, [&calls](const QXOptionBase&) { calls += 'b'; });
    QXSoundOptionData sound;
    m_Options.NotifyChange(Type::Sound, sound);
    EXPECT_EQ(calls, "ab");

    m_Options.RemoveChangeListener(Type::Sound, first);
    // The id was added under Sound and is gone by now. Removing it under Graphic must do nothing,
    // and listener b still runs below.
    m_Options.RemoveChangeListener(Type::Graphic, first);
    m_Options.NotifyChange(Type::Sound, sound);
    EXPECT_EQ(calls, "abb");

    m_Options.Release();
    m_Options.NotifyChange(Type::Sound, sound);
    EXPECT_EQ(calls, "abb");
}

// In the first call the outer listener adds counter 1, which does not run yet. In the second call
// the outer one adds counter 2 and counter 1 runs, giving 1. A call therefore covers the listeners
// present when it starts, and must cope with the list growing while it runs.
TEST_F(OptionSystemTest, AListenerThatAddsAnotherDoesNotRunItInTheSameCall) {
    int added = 0;
    m_Options.AddChangeListener(Type::Graphic, [this, &added](const QXOptionBase&) {
        m_Options.AddChangeListener(Type::Graphic, [&added](const QXOptionBase&) { ++added; });
    });
    m_Options.NotifyChange(Type::Graphic, QXGraphicOptionData());
    EXPECT_EQ(added, 0);
    m_Options.NotifyChange(Type::Graphic, QXGraphicOptionData());
    EXPECT_EQ(added, 1);
}

TEST_F(OptionSystemTest, WithoutALoadedSetGettersGiveDefaultsAndSettersStoreNothing) {
    EXPECT_TRUE(m_Options.GetPushOption().m_UsePush);
    EXPECT_EQ(m_Options.GetGraphicLevel(), 1);
    QXSoundOptionData sound;
    sound.m_SFXMute = true;
    m_Options.SetSoundOption(sound);
    // An empty start time never counts as unchanged, so once loaded this would be written. The
    // missing key below is thus due to the missing set, not to an equal record.
    m_Options.SetAppEvaluateOption(ShowType::DontShow, "");
    m_Options.Save();
    EXPECT_FALSE(m_Options.GetSoundOption().m_SFXMute);
    EXPECT_FALSE(QXPlayerPref::HasKey(kSoundKey));
    EXPECT_FALSE(QXPlayerPref::HasKey(kRatingKey));
}

struct TickText {
    const char* m_Text;
    std::int64_t m_Ticks;
};

// The whole text has to be a number: trailing letters or a leading space give 0, not 12. The last
// row is beyond the 64-bit maximum of about 9.22e18 and gives 0 instead of a clamped value.
const TickText kTickTexts[] = {
    {"0", 0},
    {"", 0},
    {"638400000000000000", 638400000000000000},
    {"-5", -5},
    {"soon", 0},
    {"12abc", 0},
    {" 12", 0},
    {"99999999999999999999", 0},
};

TEST(AppEvaluateOptionDataTest, ATickTextThatIsNoWholeNumberReadsZero) {
    for (const TickText& tick : kTickTexts) {
        QXAppEvaluateOptionData rating;
        rating.m_AfterShowCheckStartUtcTicks = tick.m_Text;
        EXPECT_EQ(rating.GetAfterShowCheckStartUtcTicks(), tick.m_Ticks) << tick.m_Text;
    }
}

TEST(OptionRecordTest, RecordsOfAnotherTypeAreNeverEqual) {
    QXSoundOptionData sound;
    QXPushOptionData push;
    QXGraphicOptionData graphic;
    EXPECT_FALSE(sound.Equals(push));
    EXPECT_FALSE(push.Equals(sound));
    EXPECT_FALSE(graphic.Equals(sound));
    // The counterpart to the checks above: two default records of one type are equal, so Equals
    // does not simply refuse everything.
    EXPECT_TRUE(graphic.Equals(QXGraphicOptionData()));
}

} // namespace
