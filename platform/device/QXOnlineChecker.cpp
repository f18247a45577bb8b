/*
 * Decides whether the device is online from the kernel's interface lists alone. Reachable returns
 * a forced answer if one is set; otherwise it opens a datagram socket just as a handle for ioctl
 * calls and walks the IPv4 list, then the IPv6 table. Each address found there goes with its
 * interface's flags through IsReachable, and the first that passes settles the answer.
 */
#include "platform/device/QXOnlineChecker.h"

#include "engine/io/Files.h"

#include <cstring>
#include <net/if.h>
#include <string>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Zero stands for any failure. IsReachable requires IFF_UP, so an interface whose flags cannot be
// read counts as offline.
unsigned InterfaceFlags(int socket, std::string_view name) {
    ifreq request{};
    // The name must be shorter than the field, so that the zeroed request keeps a terminating NUL
    // after the copy.
    if (name.empty() || name.size() >= sizeof request.ifr_name) {
        return 0;
    }
    std::memcpy(request.ifr_name, name.data(), name.size());
    // ifr_flags is a signed short; going through unsigned short keeps a set top bit from spreading
    // into the upper half.
    return ::ioctl(socket, SIOCGIFFLAGS, &request) == 0 ? static_cast<unsigned short>(request.ifr_flags) : 0u;
}

// The kernel's list of interfaces that hold an IPv4 address.
bool HasIPv4(int socket) {
    ifreq interfaces[64];
    ifconf list{};
    list.ifc_len = sizeof interfaces;
    list.ifc_req = interfaces;
    if (::ioctl(socket, SIOCGIFCONF, &list) != 0) {
        return false;
    }
    // The ioctl has replaced ifc_len with the bytes it filled: with entries of 40 bytes, 80 means
    // two interfaces.
    const int count = list.ifc_len / static_cast<int>(sizeof(ifreq));
    for (int i = 0; i < count; ++i) {
        const std::string_view name(interfaces[i].ifr_name, ::strnlen(interfaces[i].ifr_name, IFNAMSIZ));
        if (QXOnlineChecker::IsReachable({InterfaceFlags(socket, name), AF_INET, {}})) {
            return true;
        }
    }
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// One line per address: 32 hex digits, then the interface's index, prefix
// length, scope and flags, and its name last.
bool HasIPv6(int socket) {
    const std::string table = eng::Files::ReadAll("/proc/net/if_inet6").value_or("");
    std::string_view rest = table;
    while (!rest.empty()) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        QXOnlineChecker::Address address;
        address.m_Family = AF_INET6;
        // The 16 byte pairs read indexes 0 to 31, so a shorter line must not enter the loop.
        bool parsed = line.size() > 32;
        for (size_t i = 0; parsed && i < 16; ++i) {
            const int high = HexDigit(line[2 * i]);
            const int low = HexDigit(line[2 * i + 1]);
            parsed = high >= 0 && low >= 0;
            // "fe" gives 15 * 16 + 14 = 254. After a bad digit the value is meaningless, but
            // parsed is false and the line is skipped.
            address.m_IPv6[i] = static_cast<uint8_t>(high * 16 + low);
        }
        if (!parsed) {
            continue;
        }
        // A trailing blank would make the text after the last space, taken as the name below,
        // empty.
        while (!line.empty() && line.back() == ' ') {
            line.remove_suffix(1);
        }
        address.m_InterfaceFlags = InterfaceFlags(socket, line.substr(line.find_last_of(' ') + 1));
        if (QXOnlineChecker::IsReachable(address)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool QXOnlineChecker::Reachable() {
    if (ms_Forced) {
        return *ms_Forced;
    }
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    // The IPv6 table is read only when no IPv4 address has passed.
    const bool online = HasIPv4(socket) || HasIPv6(socket);
    ::close(socket);
    return online;
}

// For IPv6 the top three bits of the first byte decide: 0x26 & 0xE0 is 0x20 and passes, while 0xFE
// and 0xFD both give 0xE0 and fail.
bool QXOnlineChecker::IsReachable(const Address& address) {
    // An interface that is up but has no carrier reaches nothing.
    const unsigned flags = address.m_InterfaceFlags;
    if ((flags & IFF_LOOPBACK) != 0 || (flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0) {
        return false;
    }
    // Any IPv4 address will do here, a private one included.
    if (address.m_Family == AF_INET) {
        return true;
    }
    // 2000::/3 is what the world routes; link-local and unique-local addresses
    // reach no further than the local network.
    return address.m_Family == AF_INET6 && (address.m_IPv6[0] & 0xE0) == 0x20;
}
