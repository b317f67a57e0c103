#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Command line of the simulator:
//   --set ADDR=VALUE   store one value (repeatable; later ones win)
//   --image FILE       store every value of a memory image file
//   --hidden           create the window hidden
//   --maximized        fill the screen, as a game usually does
//   --caption TEXT     window caption instead of the game's
//   --class NAME       window class instead of the simulator's own (e.g.
//                      "Ghost", to stand in for the window the system shows
//                      in place of one that does not answer)
//   --to-running       no window: send the values to the running simulator
//                      with this caption (a scripted game), then end
//   --answer-late MS   answer every message another thread sends to the
//                      window MS (1..10000) ms late, as a busy program does
// ADDR is 0x hex; VALUE decimal or 0x hex; the image text has one
// "ADDRESS VALUE" per line with '#' comments, as for the calculator.
struct SimOptions {
    bool bHidden = false;
    bool bMaximized = false;
    bool bToRunning = false;
    std::uint32_t dwAnswerLateMs = 0;
    std::wstring strCaption;
    std::wstring strClass;
    std::vector<std::pair<std::uint32_t, std::int32_t>> values;  // in the order given; later ones win
};

bool ParseSimOptions(const std::vector<std::wstring>& args, SimOptions& options, std::wstring& strError);
