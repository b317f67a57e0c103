// decode --live outside Windows: there is no game process to read here.
#include "LiveDecode.h"

#include "Commands.h"

#include <ostream>

int RunLiveDecode(const LiveDecodeRequest&, std::ostream&, std::ostream& err)
{
    err << "orvask-calc decode: --live reads the running game and needs the Windows build "
           "(orvask-calc.exe, run beside the game, also under Wine); this build decodes only IMAGE files\n";
    return ExitBadInput;
}
