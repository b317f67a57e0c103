#pragma once

#include "DesktopBackdrop.h"
#include "ExpectedFigures.h"
#include "GameSession.h"
#include "ProgramPair.h"

#include <gtest/gtest.h>

#include <string>

// A test suite that shares one running pair and one game simulator: Wine
// starts programs slowly, so each suite starts them once. Every test first
// brings the pair into the state it needs with real input.
class LivePairTest : public ::testing::Test
{
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    void SetUp() override;

    static CProgramPair& Pair();
    static CGameSession& Game();

    // Shown and hidden by a double click on bare desktop.
    void ShowOverlay();
    void HideOverlay();
    // Toggled by holding the right button on bare desktop.
    void ShowPanel();
    void HidePanel();
    // Frees both sides (a new in-game minute) and leaves the attack side
    // following genma nGenma, the guard side empty.
    void ReleaseSidesAndFollow(int nGenma);
    // Pins the attack side on genma nAttack and the guard side on nGuard.
    void PinBoth(int nAttack, int nGuard);

    // Waits until the overlay's controls show what `show` prints for this
    // request over the game's current memory.
    ::testing::AssertionResult OverlayShows(const ShowRequest& request);
    // The request for sides stored from what the game points at now.
    ShowRequest Following() const;

    static SideState GenmaSide(int nGenma, bool bPinned);
};
