#pragma once
// The program's and hcstool's texts in the user's language: the translation
// of our own texts and Qt's own (standard buttons, file dialogs, the command
// line parser), chosen from the languages the environment asks for.
//
// Our translations are looked for next to the running program: first where
// the build tree keeps them (../translations from the program's folder),
// then where an install puts them (the data folder). Qt's come from its own
// translations folder.

#include <QString>

#include <string>
#include <vector>

namespace halvane {

// The folders where a program looks for our translations: the build tree's,
// then the installed ones.
std::vector<QString> TranslationFolders();

// Loads the first language of languages (as MessageLanguages gives them,
// the most wanted first) that we have a translation for; an English entry
// ends the search with English, which needs nothing loaded. Installs a
// translator for the toolkit-free texts (halvane::Tr) at once, so texts are
// translated before any application object exists, sets the default locale
// to the language, and installs the translations into the application object
// if one exists. Returns the language loaded ("de", "fr_CA"), or empty for
// English. Meant to be called once, at a program's start; a later call
// replaces what an earlier one loaded. Our translations are looked for in
// folders, the first that holds one wins.
QString LoadTranslations(const std::vector<std::string>& languages,
                         const std::vector<QString>& folders = TranslationFolders());

// The same, with the languages the environment asks for (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG).
QString LoadTranslationsForEnvironment();

// Installs what LoadTranslations loaded into the application object, which
// did not exist then (Qt's translate() asks only the application's
// translators). Does nothing without an application object or translations.
void InstallTranslationsIntoApplication();

// Drops the loaded translations: English again, for the toolkit-free texts
// and the application's.
void UnloadTranslations();

} // namespace halvane
