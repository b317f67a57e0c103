#pragma once

// The keys whose events the overlay takes for TAB: TAB itself and the keys
// with which the system takes TAB for its own (Alt+Tab, Win+Tab switch
// windows; the program in front never gets that TAB).
enum class TabKey {
    Tab,
    LeftAlt,
    RightAlt,
    LeftWin,
    RightWin,
};

// One key event as the keyboard's raw input reports it.
struct TabKeyEvent {
    TabKey key = TabKey::Tab;
    bool down = false;  // a press (or the keyboard's repeat of a held key); false for a release
    // Reported as a system key (WM_SYSKEYDOWN): the system saw Alt down with
    // it, also when Alt's own press came before the events were taken.
    bool systemKey = false;
};
