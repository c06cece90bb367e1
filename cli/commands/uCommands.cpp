/*
 * Builds hcstool's command set in help order. pdf and blank are added only with a painter; random
 * takes the pointer as it is, null or not.
 */
#include "cli/commands/uCommands.h"

namespace halvane {

TCommandSet HcstoolCommands(const ISheetPainter* painter) {
    TCommandSet commands;
    commands.Add(MakeInfoCommand());
    commands.Add(MakeResaveCommand());
    commands.Add(MakeExportCommand());
    commands.Add(MakeImportCommand());
    if (painter) commands.Add(MakePdfCommand(*painter));
    if (painter) commands.Add(MakeBlankCommand(*painter));
    commands.Add(MakeCheckCommand());
    commands.Add(MakeRosterCommand());
    commands.Add(MakeRandomCommand(painter));
    commands.Add(MakeGrantCommand());
    commands.Add(MakeDiffCommand());
    return commands;
}

} // namespace halvane
