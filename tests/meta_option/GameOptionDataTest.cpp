/*
 * Checks the four option records that are kept as JSON texts in the player prefs, one key for
 * each. LoadOption reads them all, puts defaults in place of a missing or unusable record and
 * stores them. The tests plant texts under the keys, load, and call Prefs::Reload before checks
 * that concern the disk. The fixture's m_Log separates the two ways to a default: a first start
 * logs nothing, while a replaced text does.
 */
#include "meta/option/QXGameOptionData.h"
#include "meta/prefs/QXPlayerPref.h"

#include "engine/io/Prefs.h"
#include "tests/support/TempDataDir.h"

#include <string>

namespace {

using Module::QXPlayerPref;

// A key is a shared prefix followed by the class name and the record's version. A new version
// therefore means a new key, and a text under the old one is no longer found.
constexpr const char* kSoundKey = "C4289AC9-D2AD-4C31-A11C-6DB7155412F3QXSoundOptionData0.0.0.2";
constexpr const char* kGraphicKey = "C4289AC9-D2AD-4C31-A11C-6DB7155412F3QXGraphicOptionData0.0.0.1";
constexpr const char* kPushKey = "C4289AC9-D2AD-4C31-A11C-6DB7155412F3QXPushOptionData0.0.0.1";
constexpr const char* kRatingKey = "C4289AC9-D2AD-4C31-A11C-6DB7155412F3QXAppEvaluateOptionData0.0.0.1";

// Stored texts are compared character by character, so member order and the absence of spaces are
// part of the format.
constexpr const char* kSoundDefault = R"({"MasterBGMMute":false,"SFXMute":false,"Version":"0.0.0.2"})";
constexpr const char* kGraphicDefault = R"({"GraphicLevel":1,"Version":"0.0.0.1"})";
constexpr const char* kPushDefault = R"({"UsePush":true,"UseGlobalPush":true,"Version":"0.0.0.1"})";
constexpr const char* kRatingDefault =
    R"({"AppEvaluateShowType":0,"AfterShowCheckStartUtcTicks":"0","Version":"0.0.0.1"})";

struct StoredRecord {
    const char* m_Key;
    const char* m_Default;
};

const StoredRecord kRecords[] = {
    {kSoundKey, kSoundDefault},
    {kGraphicKey, kGraphicDefault},
    {kPushKey, kPushDefault},
    {kRatingKey, kRatingDefault},
};

class GameOptionDataTest : public TempDataDirTest {
protected:
    // Looks for the word anywhere in a line, so a test depends on the class name being mentioned
    // and not on the wording of the message.
    bool Logged(const std::string& word) const {
        for (const std::string& line : m_Log) {
            if (line.find(word) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(GameOptionDataTest, FirstStartStoresEveryDefaultInItsFixedForm) {
    const auto set = QXGameOptionData::LoadOption();
    EXPECT_FALSE(set->m_SoundOption.m_MasterBGMMute);
    EXPECT_EQ(set->m_GraphicOption.m_GraphicLevel, 1);
    EXPECT_TRUE(set->m_PushOption.m_UsePush);
    EXPECT_EQ(set->m_AppEvaluateOption.m_AfterShowCheckStartUtcTicks, "0");

    eng::Prefs::Reload();
    for (const StoredRecord& record : kRecords) {
        EXPECT_EQ(QXPlayerPref::GetString(record.m_Key), record.m_Default);
    }
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(GameOptionDataTest, OneKeyPresentGivesDefaultsToTheOthersAndWritesAllBack) {
    // The members are in the opposite order to the fixed form. Finding them in the usual order
    // below proves that this record was written again and not just left alone.
    QXPlayerPref::SetString(kSoundKey, R"({"SFXMute":false,"MasterBGMMute":true,"Version":"0.0.0.2"})");
    const auto set = QXGameOptionData::LoadOption();
    EXPECT_TRUE(set->m_SoundOption.m_MasterBGMMute);

    eng::Prefs::Reload();
    EXPECT_EQ(QXPlayerPref::GetString(kSoundKey),
              R"({"MasterBGMMute":true,"SFXMute":false,"Version":"0.0.0.2"})");
    EXPECT_EQ(QXPlayerPref::GetString(kGraphicKey), kGraphicDefault);
    EXPECT_EQ(QXPlayerPref::GetString(kPushKey), kPushDefault);
    EXPECT_EQ(QXPlayerPref::GetString(kRatingKey), kRatingDefault);
}

TEST_F(GameOptionDataTest, AnEmptyTextIsARecordOfZerosAndStaysAsItIs) {
    // The first load creates all four keys, so the empty texts below replace existing records and
    // no key counts as missing.
    QXGameOptionData::LoadOption();
    for (const StoredRecord& record : kRecords) {
        QXPlayerPref::SetString(record.m_Key, "");
    }
    QXPlayerPref::Save();

    const auto set = QXGameOptionData::LoadOption();
    EXPECT_FALSE(set->m_SoundOption.m_MasterBGMMute);
    EXPECT_FALSE(set->m_SoundOption.m_SFXMute);
    // The default level is 1 and both push flags default to true, so 0 and false here can only
    // come from the empty text being read as a record.
    EXPECT_EQ(set->m_GraphicOption.m_GraphicLevel, 0);
    EXPECT_FALSE(set->m_PushOption.m_UsePush);
    EXPECT_FALSE(set->m_PushOption.m_UseGlobalPush);
    EXPECT_EQ(set->m_AppEvaluateOption.m_AppEvaluateShowType,
              QXOptionDefines::AppEvaluateShowType::FirstShow);
    EXPECT_EQ(set->m_AppEvaluateOption.m_AfterShowCheckStartUtcTicks, "");

    eng::Prefs::Reload();
    for (const StoredRecord& record : kRecords) {
        EXPECT_TRUE(QXPlayerPref::HasKey(record.m_Key));
        // The fallback "gone" tells a stored empty text from a missing key.
        EXPECT_EQ(QXPlayerPref::GetString(record.m_Key, "gone"), "");
    }
}

// One text to plant and whether it must be accepted. Numbers have to fit 32 bits: -2147483648
// does, 2147483648 is one too large. Values are not checked against the enum, so a show type of 7
// is still a record.
struct StoredText {
    const char* m_Key;
    const char* m_Text;
    bool m_IsRecord;
};

// The rule of the serialiser that wrote the texts: members absent or unknown are
// fine, a member of another kind or a text that is no object is no record.
const StoredText kStoredTexts[] = {
    {kSoundKey, "{", false},
    {kSoundKey, "[]", false},
    {kSoundKey, "null", false},
    {kSoundKey, R"({"MasterBGMMute":1,"SFXMute":false})", false},
    {kSoundKey, R"({"MasterBGMMute":null})", false},
    {kSoundKey, R"({"MasterBGMMute":true} trailing)", false},
    {kSoundKey, R"({})", true},
    {kSoundKey, R"({"SFXMute":true,"Version":"0.0.0.1","Other":[1,2]})", true},
    {kGraphicKey, R"({"GraphicLevel":1.5})", false},
    {kGraphicKey, R"({"GraphicLevel":"2"})", false},
    {kGraphicKey, R"({"GraphicLevel":2147483648})", false},
    {kGraphicKey, R"({"GraphicLevel":-2147483648})", true},
    {kPushKey, "true", false},
    {kPushKey, R"({"UseGlobalPush":"yes"})", false},
    {kRatingKey, R"({"AfterShowCheckStartUtcTicks":638000000000000000})", false},
    {kRatingKey, R"({"AppEvaluateShowType":false})", false},
    {kRatingKey, R"({"AppEvaluateShowType":7,"AfterShowCheckStartUtcTicks":"soon"})", true},
};

TEST_F(GameOptionDataTest, ATextThatIsNoRecordIsReplacedByTheDefaultsAndLogged) {
    for (const StoredText& stored : kStoredTexts) {
        SCOPED_TRACE(stored.m_Text);
        // This load makes sure all four keys exist, so the planted text is the only thing the
        // second load can object to.
        QXGameOptionData::LoadOption();
        QXPlayerPref::SetString(stored.m_Key, stored.m_Text);
        QXPlayerPref::Save();
        // Only messages from the second load may count.
        m_Log.clear();

        QXGameOptionData::LoadOption();
        eng::Prefs::Reload();
        // With all keys present, an accepted text stays exactly as written: "{}" is not filled up
        // with members. A refused one gives way to the default of its own key.
        std::string expected = stored.m_Text;
        for (const StoredRecord& record : kRecords) {
            if (!stored.m_IsRecord && std::string(record.m_Key) == stored.m_Key) {
                expected = record.m_Default;
            }
        }
        EXPECT_EQ(QXPlayerPref::GetString(stored.m_Key), expected);
        EXPECT_EQ(!m_Log.empty(), !stored.m_IsRecord);
        // Without the key, the load at the top of the next pass stores a default, so no planted
        // text carries over to another case.
        QXPlayerPref::DeleteKey(stored.m_Key);
    }
}

TEST_F(GameOptionDataTest, ANumberUnderAnOptionKeyIsNoRecord) {
    // An integer under a text key is treated like an unusable text: the default replaces it, and
    // the log names the record.
    QXPlayerPref::SetInt(kGraphicKey, 3);
    const auto set = QXGameOptionData::LoadOption();
    EXPECT_EQ(set->m_GraphicOption.m_GraphicLevel, 1);
    EXPECT_EQ(QXPlayerPref::GetString(kGraphicKey), kGraphicDefault);
    EXPECT_TRUE(Logged("QXGraphicOptionData"));
}

TEST_F(GameOptionDataTest, ReadRecordsKeepWhatTheyHeld) {
    QXPlayerPref::SetString(
        kRatingKey, R"({"AppEvaluateShowType":1,"AfterShowCheckStartUtcTicks":"638400000000000000"})");
    QXPlayerPref::SetString(kGraphicKey, R"({"GraphicLevel":-3})");
    const auto set = QXGameOptionData::LoadOption();
    EXPECT_EQ(set->m_AppEvaluateOption.m_AppEvaluateShowType,
              QXOptionDefines::AppEvaluateShowType::AfterShow);
    // The ticks are stored as text, and the getter turns them into a number that needs 64 bits.
    EXPECT_EQ(set->m_AppEvaluateOption.GetAfterShowCheckStartUtcTicks(), 638400000000000000);
    // A negative level comes back unchanged, so reading does not clamp it.
    EXPECT_EQ(set->m_GraphicOption.m_GraphicLevel, -3);
}

TEST_F(GameOptionDataTest, ClearingDeletesTheFourKeysOnDisk) {
    QXGameOptionData::LoadOption();
    // A key outside the option set shows that clearing removes the four records and not the whole
    // store.
    QXPlayerPref::SetInt("unrelated", 5);
    QXGameOptionData::ClearSaveOption();
    eng::Prefs::Reload();
    for (const StoredRecord& record : kRecords) {
        EXPECT_FALSE(QXGameOptionData::IsExistOptionData(record.m_Key));
    }
    EXPECT_EQ(QXPlayerPref::GetInt("unrelated"), 5);
}

TEST_F(GameOptionDataTest, SavingNoSetWritesNothing) {
    // A null set is accepted and ignored; not even defaults are stored.
    QXGameOptionData::SaveOption(nullptr);
    eng::Prefs::Reload();
    EXPECT_FALSE(QXPlayerPref::HasKey(kSoundKey));
}

} // namespace
