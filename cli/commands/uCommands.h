#pragma once
// hcstool's commands, each made by the file of its name in this folder.
// A new command is its file and its line in HcstoolCommands.

#include "cli/uCommand.h"
#include "cli/uCommandSet.h"
#include "cli/uSheetPainter.h"

#include "core/model/uHalvaneCharacter.h"

#include <memory>
#include <ostream>
#include <string>

namespace halvane {

std::unique_ptr<TCommand> MakeInfoCommand();
std::unique_ptr<TCommand> MakeResaveCommand();
std::unique_ptr<TCommand> MakePdfCommand(const ISheetPainter& painter);
std::unique_ptr<TCommand> MakeBlankCommand(const ISheetPainter& painter);
std::unique_ptr<TCommand> MakeCheckCommand();
std::unique_ptr<TCommand> MakeRosterCommand();
std::unique_ptr<TCommand> MakeRandomCommand(const ISheetPainter* painter);
std::unique_ptr<TCommand> MakeGrantCommand();
std::unique_ptr<TCommand> MakeDiffCommand();
std::unique_ptr<TCommand> MakeExportCommand();
std::unique_ptr<TCommand> MakeImportCommand();

// Saves character to file as the program's File, Save does, each warning of
// the save (other names of the file) on err; throws what the save throws.
void SaveCharacterFile(const THalvaneCharacter& character, const std::string& file, std::ostream& err);

// Every command, in the order the help lists them. Without a painter (a
// build without the toolkit) there is no pdf, and random paints no sheets.
TCommandSet HcstoolCommands(const ISheetPainter* painter);

} // namespace halvane
