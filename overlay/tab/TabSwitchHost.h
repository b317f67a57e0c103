#pragma once

// What the TAB rules need of the platform. The overlay window implements it:
// it decodes the keyboard's raw input, owns the key events' registration and
// the poll's timer. Tests script it. Every call returns at once.
class CTabSwitchHost
{
public:
    virtual ~CTabSwitchHost() = default;

    // Whether TAB is down at this moment, the whole desktop's key state. Only
    // that: a note of a press since some earlier read is the session's, and
    // another program may take it first.
    virtual bool IsTabDown() = 0;
    // Whether Alt or a Windows key is down at this moment, the same key state:
    // with them the system takes TAB for its own.
    virtual bool IsAltOrWinDown() = 0;
    // The game's window or one of the pair's own windows is the foreground
    // window now.
    virtual bool IsGameOrPairInFront() = 0;
    // On: the key events of TAB, Alt and the Windows keys, each with the
    // moment it happened, go to CTabSwitch::OnKey until they are switched
    // off; they are queued, so a busy moment loses none, and taking them
    // takes nothing from the window in front. Where the platform refuses
    // them none come, and the player is told that a quick tap may be missed.
    virtual void SetTabKeyEvents(bool bOn) = 0;
    // On: a second timer, while TAB is held, whose ticks go to
    // CTabSwitch::OnPollTick and time the held key's repeat.
    virtual void SetTabPoll(bool bOn) = 0;
};
