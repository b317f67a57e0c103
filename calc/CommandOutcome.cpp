#include "CommandOutcome.h"

#include <utility>

int ExitCodeOf(CommandOutcome::Kind kind)
{
    switch (kind) {
    case CommandOutcome::Done:
    case CommandOutcome::Help:
        return ExitOk;
    case CommandOutcome::BadInput:
    case CommandOutcome::Unavailable:
        return ExitBadInput;
    case CommandOutcome::GameNotRead:
        return ExitGameNotRead;
    case CommandOutcome::Failure:
        break;
    }
    return ExitFailure;
}

CommandOutcome Printed(std::string strOut)
{
    CommandOutcome outcome;
    outcome.strOut = std::move(strOut);
    return outcome;
}

CommandOutcome Failed(CommandOutcome::Kind kind, std::string strWhy, bool bImageError)
{
    CommandOutcome outcome;
    outcome.kind = kind;
    outcome.strError = std::move(strWhy);
    outcome.bImageError = bImageError;
    return outcome;
}
