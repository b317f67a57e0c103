#pragma once

#include "CommandOutcome.h"
#include "DecodeOutput.h"

#include <optional>
#include <string>

// What decode --live was asked for.
struct LiveDecodeRequest {
    // UTF-8; replaces the game's caption. Tests use it to find a simulator of
    // their own.
    std::optional<std::string> caption;
    DecodeForm form = DecodeForm::Text;
    // --save FILE: a new snapshot file of what was read (SnapshotImage.h).
    std::optional<std::string> savePath;
};

// decode --live: finds the running game as the overlay does, decodes one
// snapshot through the overlay's reader, as one refresh reads it, and prints
// it like a memory image's decode. When the game cannot be found or opened,
// the error names the step and its likely cause, no file is made and the
// outcome is GameNotRead. With a save path the snapshot file is made before the
// first read (a name that exists or cannot be made is BadInput, the file at
// fault) and written whatever the decode found, also when a read failed
// (GameNotRead then). Only the Windows build reads a game; elsewhere it is
// Unavailable.
CommandOutcome RunLiveDecode(const LiveDecodeRequest& request);
