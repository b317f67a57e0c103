#pragma once

// The exit code of a process that loaded a SystemDllStandIn.
constexpr unsigned StandInExitCode = 0x5D11;
