#pragma once

// The game's configuration at the game service.
class QXGameCenterDefines {
public:
    static constexpr const char* StarCountLeaderboardID = "vorlamere_star_count";
};
