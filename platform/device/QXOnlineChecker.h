#pragma once

#include "engine/core/Component.h"

#include <array>
#include <cstdint>
#include <optional>

// The device's own report of a network, asked anew at every call: online while a
// network interface other than the loopback one is up and running with an IPv4
// address or a global IPv6 one. No host is contacted, so a network without real
// internet access still counts.
class QXOnlineChecker : public eng::Component {
public:
    // One address of an interface, as the system lists them.
    struct Address {
        unsigned m_InterfaceFlags = 0; // IFF_UP, IFF_RUNNING, IFF_LOOPBACK ...
        int m_Family = 0;              // AF_INET or AF_INET6
        std::array<uint8_t, 16> m_IPv6{};
    };

    bool IsOnline() const { return Reachable(); }

    // The answer without a checker object: the forced one when set, else the device's.
    static bool Reachable();
    static bool IsReachable(const Address& address);

    // Pins the answer (the --online and --offline options, tests); none asks the device again.
    static void SetForced(std::optional<bool> online) { ms_Forced = online; }

private:
    static inline std::optional<bool> ms_Forced;
};
