#pragma once

// What the intro scene offers the screens that send the player back to it: a
// player already in the intro has the account flow started again instead of
// a reload of the scene.
class IQXIntroAccountFlow {
public:
    virtual ~IQXIntroAccountFlow() = default;

    // Logs in with the local account when it has a user id, else creates one first.
    virtual void StartAccountFlow() = 0;
};
