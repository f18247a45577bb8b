/*
 * Checks how the GDPR and terms answers are stored as integers in the player prefs and read back
 * as consent. The tests write either through the consent classes or directly under the keys, and
 * call Prefs::Reload where the answer has to come from disk.
 */
#include "meta/option/QXGDPRLocalData.h"
#include "meta/option/QXTermsLocalData.h"
#include "meta/prefs/QXPlayerPref.h"

#include "engine/io/Prefs.h"
#include "tests/support/TempDataDir.h"

#include <optional>

namespace {

using Module::QXPlayerPref;

constexpr const char* kGDPRKey = "0BA8EB35-162D-4403-83D5-A257325C2122";
constexpr const char* kTermsKey = "TermsData_0.0.0.1";

// An empty m_Stored means that neither key exists, which must read like a stored 0.
struct StoredConsent {
    std::optional<int> m_Stored;
    bool m_GDPRAgreed;
    bool m_TermsAccepted;
};

// The GDPR flag counts any non-zero value, the terms only exactly 1.
const StoredConsent kStoredConsents[] = {
    {std::nullopt, false, false}, {0, false, false}, {1, true, true}, {2, true, false}, {-1, true, false},
};

using ConsentTest = TempDataDirTest;

TEST_F(ConsentTest, StoredValuesReadAsConsent) {
    for (const StoredConsent& stored : kStoredConsents) {
        SCOPED_TRACE(stored.m_Stored.value_or(-99));
        // Both keys are removed first so that no case reads what the previous one stored.
        QXPlayerPref::DeleteKey(kGDPRKey);
        QXPlayerPref::DeleteKey(kTermsKey);
        if (stored.m_Stored) {
            QXPlayerPref::SetInt(kGDPRKey, *stored.m_Stored);
            QXPlayerPref::SetInt(kTermsKey, *stored.m_Stored);
        }
        QXTermsLocalData terms;
        // Loading succeeds even when the key is missing; the terms then count as not agreed.
        EXPECT_TRUE(terms.Load());
        EXPECT_EQ(terms.IsAgreed(), stored.m_TermsAccepted);
        EXPECT_EQ(QXGDPRLocalData::IsAgreed(), stored.m_GDPRAgreed);
    }
}

TEST_F(ConsentTest, AnswersAreOnDiskAtOnce) {
    QXGDPRLocalData::SetAgreed(true);
    QXTermsLocalData terms;
    terms.SetAgreed(true);
    EXPECT_TRUE(terms.Save());
    eng::Prefs::Reload();
    EXPECT_EQ(QXPlayerPref::GetInt(kGDPRKey), 1);
    EXPECT_EQ(QXPlayerPref::GetInt(kTermsKey), 1);

    // Reset keeps the key and takes back only the consent, so a reset answer still exists on disk.
    QXGDPRLocalData::Reset();
    eng::Prefs::Reload();
    EXPECT_TRUE(QXPlayerPref::HasKey(kGDPRKey));
    EXPECT_FALSE(QXGDPRLocalData::IsAgreed());
}

TEST_F(ConsentTest, ATextUnderAConsentKeyIsNoConsent) {
    // The value has the right digit but is stored as text, so neither reader may take it for the
    // integer 1.
    QXPlayerPref::SetString(kGDPRKey, "1");
    QXPlayerPref::SetString(kTermsKey, "1");
    QXTermsLocalData terms;
    terms.Load();
    EXPECT_FALSE(terms.IsAgreed());
    EXPECT_FALSE(QXGDPRLocalData::IsAgreed());
}

} // namespace
