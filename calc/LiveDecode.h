#pragma once

#include <iosfwd>
#include <optional>
#include <string>

// decode --live: finds the running game as the overlay does, decodes one
// snapshot through the overlay's reader and prints it like a memory image's
// decode. When the game cannot be found, opened or read, err names the step
// and its likely cause and the result is ExitGameNotRead. Only the Windows
// build reads a game; elsewhere it is a bad argument.
// strCaption (UTF-8) replaces the game's caption; tests use it to find a
// simulator of their own.
int RunLiveDecode(const std::optional<std::string>& strCaption, bool bJson, std::ostream& out, std::ostream& err);
