/*
 * Turns a folder of character files into one summary row per file. ReadPartyFolder keeps the
 * regular files named like characters, sorts them and hands each path to ReadPartyMember.
 * ReadPartyMember loads the file through the XML store, copies the character's names and forces,
 * and counts the still-to-do items that block completion. A std::exception from loading yields an
 * Unreadable row rather than an exception. PartyStateKey and PartyStateText render a state as a
 * fixed word or as a translated phrase.
 */
#include "core/party/uPartyRoster.h"

#include "core/creation/uCharacterNeeds.h"
#include "core/creation/uCharacterQueries.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uPathForMessage.h"
#include "core/text/uTranslation.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <stdexcept>

#include <dirent.h>
#include <sys/stat.h>

namespace halvane {

namespace {

// Empty when the row is unset or past the end of names, so an unknown row in a file shows as a
// blank name.
std::string NameOr(std::optional<std::uint8_t> row, const auto& names) {
    if (!row || *row >= names.size()) return {};
    return std::string(names[*row]);
}

// True for "a.hcs", but false for ".hcs" itself (no longer than the suffix) and for hidden names
// such as ".a.hcs"; the comparison is case-sensitive, so "A.HCS" is skipped.
bool IsCharacterFileName(const std::string& name) {
    constexpr std::string_view suffix = ".hcs";
    return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
           name.front() != '.';
}

} // namespace

TPartyMember ReadPartyMember(const std::string& file) {
    std::unique_ptr<THalvaneCharacter> loaded;
    return ReadPartyMember(file, loaded);
}

TPartyMember ReadPartyMember(const std::string& file, std::unique_ptr<THalvaneCharacter>& loaded) {
    // Cleared first so that an Unreadable row always leaves loaded null, even when the caller
    // passes a pointer that still holds an earlier character.
    loaded.reset();
    TPartyMember row;
    row.File = file;
    // The time comes from the entry itself: a link's target is read like
    // any file, but it is the folder's entry the game master sees changing.
    if (struct stat info{}; ::stat(file.c_str(), &info) == 0) row.SavedAt = static_cast<std::int64_t>(info.st_mtime);
    std::unique_ptr<THalvaneCharacter> character;
    // A std::exception from the store ends here: the row keeps File and SavedAt, takes the message
    // as Problem, and every character field stays at its default.
    try {
        THalvaneXMLDAO store;
        store.FileName = file;
        character = store.Load();
    } catch (const std::exception& e) {
        row.State = TPartyState::Unreadable;
        row.Problem = e.what();
        return row;
    }
    const THalvaneCharacter& c = *character;
    row.Name = c.Name;
    row.Concept = NameOr(c.Concept, Concepts);
    row.Kind = NameOr(c.CelestialKind, CelestialKinds);
    if (const TSuperior* superior = c.Superior(); superior != nullptr) row.Superior = superior->Name;
    row.CorporealForces = c.CorporealForces.Forces;
    row.EtherealForces = c.EtherealForces.Forces;
    row.CelestialForces = c.CelestialForces.Forces;
    const TCharacterQueries ask(c);
    row.ResourcePointsLeft = ask.RemainingResourcePoints();
    row.UnspentExperience = ask.UnspentExperience();
    // Experience to spend leaves a character complete, as check judges it.
    std::vector<TToDoItem> items = TCharacterNeeds(c).StillToDo();
    // Keeps only the items for which LeavesIncomplete holds, so both counts and FirstToDo speak
    // only of what blocks play.
    std::erase_if(items, [](const TToDoItem& i) { return !LeavesIncomplete(i); });
    row.ToDoCount = items.size();
    row.RuleBreakCount = static_cast<std::size_t>(
        std::count_if(items.begin(), items.end(), [](const TToDoItem& i) { return i.Kind == TToDoKind::BreaksRule; }));
    if (!items.empty()) row.FirstToDo = items.front().Text;
    row.State = items.empty() ? TPartyState::Complete
                : row.RuleBreakCount > 0 ? TPartyState::BreaksRule
                                         : TPartyState::ToDo;
    // Handed over only after every field is read, so loaded and the row describe the same reading.
    loaded = std::move(character);
    return row;
}

std::vector<TPartyMember> ReadPartyFolder(const std::string& folder) {
    // closedir is the deleter, so the handle is closed on every exit, including the throw below.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) {
        // Saved at once, because building the translated message could overwrite errno.
        const int error = errno;
        throw std::runtime_error(Arg(Tr("PartyFolder", "Cannot read the party folder \"%1\": %2",
                                        "a folder's path, the system's reason"),
                                     {PathForMessage(folder), std::strerror(error)}));
    }
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (!IsCharacterFileName(name)) continue;
        // Folders and other non-files named like characters are no rows.
        struct stat info{};
        // A slash is inserted only when folder lacks a trailing one: "party" and "party/" both
        // give "party/a.hcs".
        const std::string path = folder + (folder.ends_with('/') ? "" : "/") + name;
        // An entry whose stat fails is kept, so a broken link still gets a row from
        // ReadPartyMember.
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) continue;
        names.push_back(name);
    }
    // Byte order of the names, so the rows do not depend on the order in which readdir returns
    // entries.
    std::sort(names.begin(), names.end());
    std::vector<TPartyMember> rows;
    rows.reserve(names.size());
    for (const std::string& name : names)
        rows.push_back(ReadPartyMember(folder + (folder.ends_with('/') ? "" : "/") + name));
    return rows;
}

// The final return covers a value outside the four enumerators.
const char* PartyStateKey(TPartyState state) noexcept {
    switch (state) {
    case TPartyState::Complete: return "complete";
    case TPartyState::ToDo: return "to-do";
    case TPartyState::BreaksRule: return "breaks-rule";
    case TPartyState::Unreadable: return "unreadable";
    }
    return "unreadable";
}

// An out-of-range value gives an empty string.
std::string PartyStateText(TPartyState state) {
    switch (state) {
    case TPartyState::Complete: return Tr("PartyFolder", "complete", "a character's state in the party roster");
    case TPartyState::ToDo: return Tr("PartyFolder", "to do", "a character's state in the party roster");
    case TPartyState::BreaksRule: return Tr("PartyFolder", "breaks a rule", "a character's state in the party roster");
    case TPartyState::Unreadable:
        return Tr("PartyFolder", "cannot be read", "a character's state in the party roster");
    }
    return {};
}

} // namespace halvane
