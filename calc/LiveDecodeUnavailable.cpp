// decode --live outside Windows: there is no game process to read here.
#include "LiveDecode.h"

CommandOutcome RunLiveDecode(const LiveDecodeRequest&)
{
    return Failed(CommandOutcome::Unavailable,
                  "--live reads the running game and needs the Windows build "
                  "(orvask-calc.exe, run beside the game, also under Wine); this build decodes only IMAGE files");
}
