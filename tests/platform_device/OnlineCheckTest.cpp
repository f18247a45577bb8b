/*
 * Tests the online check at three levels: the rule for one interface address, the forced answer,
 * and the machine's real interface list. The first builds its addresses by hand with At. The other
 * two share OnlineCheckTest, because forcing an answer and creating the checker both leave state
 * behind that outlives a test. The machine's own addresses go through the same IsReachable rule,
 * so the last test passes on a machine with or without a network.
 */
#include "platform/device/QXOnlineCheck.h"
#include "platform/device/QXOnlineChecker.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The rule needs both flags; the rows with one of them alone expect offline.
constexpr unsigned kUp = IFF_UP | IFF_RUNNING;

// Builds an address from flags and text, where a colon marks IPv6. IPv4 text is not parsed: the
// family alone is set, so the loopback and wired IPv4 rows differ in their flags.
QXOnlineChecker::Address At(unsigned flags, const char* text) {
    QXOnlineChecker::Address address;
    address.m_InterfaceFlags = flags;
    if (std::strchr(text, ':') != nullptr) {
        address.m_Family = AF_INET6;
        EXPECT_EQ(::inet_pton(AF_INET6, text, address.m_IPv6.data()), 1) << text;
    } else {
        address.m_Family = AF_INET;
    }
    return address;
}

TEST(OnlineCheckerTest, OnlyAnInterfaceOutThatIsUpWithARoutableAddressCounts) {
    const struct {
        const char* name;
        QXOnlineChecker::Address address;
        bool online;
    } cases[] = {
        {"loopback IPv4", At(kUp | IFF_LOOPBACK, "127.0.0.1"), false},
        {"loopback IPv6", At(kUp | IFF_LOOPBACK, "::1"), false},
        {"wired IPv4", At(kUp, "192.168.1.20"), true},
        {"down", At(IFF_RUNNING, "192.168.1.20"), false},
        {"up without a carrier", At(IFF_UP, "192.168.1.20"), false},
        {"an interface that is gone", At(0, "10.0.0.2"), false},
        {"link-local IPv6", At(kUp, "fe80::1"), false},
        {"unique-local IPv6", At(kUp, "fd12:3456::1"), false},
        {"global IPv6", At(kUp, "2001:db8::1"), true},
        {"global IPv6, down", At(IFF_RUNNING, "2001:db8::1"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QXOnlineChecker::IsReachable(c.address), c.online) << c.name;
    }
}

class OnlineCheckTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The forced answer is static, so it would carry over into the next test.
        QXOnlineChecker::SetForced(std::nullopt);
        eng::World::Get().Reset();
    }
};

TEST_F(OnlineCheckTest, TheForcedAnswerHoldsBothWaysWithAndWithoutAChecker) {
    for (const bool created : {false, true}) {
        if (created) {
            QXOnlineCheck::CreateChecker();
            eng::Object* checker = eng::Object::Find("OnlineChecker");
            ASSERT_NE(checker, nullptr);
            EXPECT_TRUE(checker->KeepAcrossScenes());
            EXPECT_NE(checker->GetComponent<QXOnlineChecker>(), nullptr);
        }
        for (const bool online : {true, false}) {
            QXOnlineChecker::SetForced(online);
            EXPECT_EQ(QXOnlineCheck::IsOnline(), online) << "checker " << created;
            // A list rather than a bool catches a missing answer and a second one. It is compared
            // right after the call, so a late answer would count as missing.
            std::vector<bool> answers;
            QXOnlineCheck::CheckOnline([&](bool answer) { answers.push_back(answer); });
            EXPECT_EQ(answers, std::vector<bool>{online}) << "answered within the call";
        }
    }
}

// The device's answer agrees with the interface list the system shows.
TEST_F(OnlineCheckTest, UnforcedTheDeviceIsAsked) {
    QXOnlineChecker::SetForced(std::nullopt);
    ifaddrs* list = nullptr;
    ASSERT_EQ(::getifaddrs(&list), 0);
    bool device = false;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // getifaddrs gives a null address for an interface that has none.
        if (entry->ifa_addr == nullptr) {
            continue;
        }
        QXOnlineChecker::Address address;
        address.m_InterfaceFlags = entry->ifa_flags;
        address.m_Family = entry->ifa_addr->sa_family;
        if (address.m_Family == AF_INET6) {
            std::memcpy(address.m_IPv6.data(),
                        &reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr)->sin6_addr, 16);
        }
        device = device || QXOnlineChecker::IsReachable(address);
    }
    ::freeifaddrs(list);
    EXPECT_EQ(QXOnlineCheck::IsOnline(), device) << "before the checker exists too";
    QXOnlineCheck::CreateChecker();
    EXPECT_EQ(QXOnlineCheck::IsOnline(), device);
}

} // namespace
