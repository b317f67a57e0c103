#pragma once

#include "GameCaption.h"
#include "ReadSource.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

// Reads the running game's memory four bytes at a time. The game is found by
// its main window's caption; its process is opened for reading only and kept
// open while reads succeed. A failed read finds and opens the game once more
// before giving up, so a restarted game is picked up by the next read.
class GameReader : public CReadSource {
public:
    explicit GameReader(const std::wstring& strCaption = GameWindowCaption);
    ~GameReader() override;
    GameReader(const GameReader&) = delete;
    GameReader& operator=(const GameReader&) = delete;

    // (Re)finds the game's window and opens its process; any old handle is closed first.
    bool Attach();
    bool ReadDword(std::uint32_t dwAddress, std::int32_t& nValue) override;

    bool IsAttached() const { return m_hProcess != nullptr; }

private:
    void Detach();
    bool ReadOnce(std::uint32_t dwAddress, std::int32_t& nValue) const;

    HANDLE m_hProcess = nullptr;
    std::wstring m_strCaption;                // the game's caption begins with this
    std::optional<std::wstring> m_strClass;   // never set: the class is not tested
};
