// roster DIR [--json|--csv]: one row for each character file in DIR, the
// party at a glance. Nothing in DIR is written.
// Status: 0 every character is complete, 1 one lacks something or breaks a
// rule, 2 a file (or DIR itself) cannot be read.

#include "cli/commands/uCommands.h"
#include "cli/uCharacterJson.h"
#include "cli/uOptionParser.h"
#include "core/party/uPartyRoster.h"
#include "core/store/uPathForMessage.h"
#include "core/text/uTranslation.h"
#include "core/text/uUtf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <ostream>
#include <stdexcept>

namespace halvane {

namespace {

using json = nlohmann::ordered_json;

// UTC, as ISO 8601 writes it; the same in every language and time zone.
std::string SavedText(const std::optional<std::int64_t>& at) {
    // Returns an empty text when there is no time, when gmtime_r cannot convert it, or when
    // strftime does not fit the 32 bytes. For example, 0 gives "1970-01-01T00:00:00Z".
    if (!at) return {};
    const std::time_t t = static_cast<std::time_t>(*at);
    std::tm utc{};
    if (::gmtime_r(&t, &utc) == nullptr) return {};
    char text[32];
    return std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc) > 0 ? std::string(text) : std::string();
}

std::string StateText(const TPartyMember& row) {
    switch (row.State) {
    case TPartyState::Complete: return PartyStateText(row.State);
    case TPartyState::ToDo:
        return Arg(Tr("hcstool", "to do (%1)", "the number of still-to-do items"), {std::to_string(row.ToDoCount)});
    case TPartyState::BreaksRule:
        return Arg(Tr("hcstool", "breaks a rule (%1)", "the number of rules broken"),
                   {std::to_string(row.RuleBreakCount)});
    case TPartyState::Unreadable: return PartyStateText(row.State);
    }
    // Reached only for a value outside the four states named above.
    return {};
}

std::string Forces(const TPartyMember& row) {
    // Corporeal, ethereal and celestial in that order, so 2, 3 and 1 give "2/3/1".
    return std::to_string(row.CorporealForces) + '/' + std::to_string(row.EtherealForces) + '/' +
           std::to_string(row.CelestialForces);
}

json RowJson(const TPartyMember& row) {
    // The entry starts from FileJson's keys for the file.
    json entry = FileJson(row.File);
    entry["state"] = PartyStateKey(row.State);
    // An unreadable row has only its error; the character's fields are left out rather than
    // written as zeros.
    if (row.State == TPartyState::Unreadable) {
        entry["error"] = row.Problem;
    } else {
        entry["name"] = row.Name;
        entry["concept"] = row.Concept;
        entry["kind"] = row.Kind;
        entry["superior"] = row.Superior;
        entry["forces"] = {{"corporeal", row.CorporealForces},
                           {"ethereal", row.EtherealForces},
                           {"celestial", row.CelestialForces}};
        entry["resource_points_left"] = row.ResourcePointsLeft;
        entry["unspent_experience"] = row.UnspentExperience;
        entry["still_to_do"] = row.ToDoCount;
        entry["rule_breaks"] = row.RuleBreakCount;
    }
    // null when no time is known. When the time is known but cannot be converted, this is an empty
    // string instead.
    entry["saved"] = row.SavedAt ? json(SavedText(row.SavedAt)) : json(nullptr);
    return entry;
}

// RFC 4180 fields; a text a spreadsheet would take for a formula (a name
// beginning with "=", "+", "-" or "@") starts with an apostrophe, so that
// opening the roster never runs what a character file holds.
std::string CsvField(const std::string& text) {
    std::string field = text;
    // Tab and carriage return get the apostrophe too, so "-3" is written as "'-3".
    if (!field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos)
        field.insert(field.begin(), '\'');
    // Only a field holding a comma, quote, CR or LF is quoted, with each inner quote doubled: a"b
    // becomes "a""b".
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void WriteCsv(std::ostream& out, const std::vector<TPartyMember>& rows) {
    // Each row ends in CRLF, as RFC 4180 writes records.
    out << "file,name,concept,kind,superior,corporeal,ethereal,celestial,resource_points_left,unspent_experience,"
           "state,still_to_do,rule_breaks,saved\r\n";
    for (const TPartyMember& row : rows) {
        const bool read = row.State != TPartyState::Unreadable;
        // An unreadable row leaves its numeric columns empty rather than writing zeros it never
        // read.
        const auto number = [read](auto value) { return read ? std::to_string(value) : std::string(); };
        out << CsvField(row.File) << ',' << CsvField(row.Name) << ',' << CsvField(row.Concept) << ','
            << CsvField(row.Kind) << ',' << CsvField(row.Superior) << ',' << number(row.CorporealForces) << ','
            << number(row.EtherealForces) << ',' << number(row.CelestialForces) << ','
            << number(row.ResourcePointsLeft) << ',' << number(row.UnspentExperience) << ','
            << PartyStateKey(row.State) << ',' << number(row.ToDoCount)
            << ',' << number(row.RuleBreakCount) << ',' << SavedText(row.SavedAt) << "\r\n";
    }
}

// The table for people: columns padded to their widest cell, counted in
// characters, not bytes.
void WriteTable(std::ostream& out, const std::vector<TPartyMember>& rows) {
    std::vector<std::vector<std::string>> cells;
    // The header row comes first, so cells.front() below always exists and sets the number of
    // columns.
    cells.push_back({Tr("hcstool", "File", "a column of the party roster"),
                     Tr("hcstool", "Name", "a column of the party roster"),
                     Tr("hcstool", "Concept", "a column of the party roster"),
                     Tr("hcstool", "Kind", "a column of the party roster"),
                     Tr("hcstool", "Superior", "a column of the party roster"),
                     Tr("hcstool", "Forces", "a column of the party roster: corporeal/ethereal/celestial"),
                     Tr("hcstool", "Points left", "a column of the party roster: resource points not spent"),
                     Tr("hcstool", "Experience", "a column of the party roster: granted points not spent yet"),
                     Tr("hcstool", "State", "a column of the party roster"),
                     Tr("hcstool", "Saved", "a column of the party roster: when the file was written")});
    for (const TPartyMember& row : rows) {
        // The file, name and superior go through PathForMessage, as messages show such names.
        // Concept and kind are written as they stand.
        const std::string file = PathForMessage(row.File);
        if (row.State == TPartyState::Unreadable) {
            // Unreadable rows keep all ten columns, so the widths loop indexes every column of
            // every line.
            cells.push_back({file, "", "", "", "", "", "", "", StateText(row), SavedText(row.SavedAt)});
            continue;
        }
        cells.push_back({file, PathForMessage(row.Name), row.Concept, row.Kind, PathForMessage(row.Superior),
                         Forces(row), std::to_string(row.ResourcePointsLeft), std::to_string(row.UnspentExperience),
                         StateText(row),
                         SavedText(row.SavedAt)});
    }
    // Widths count the header too, so a column is never narrower than its title.
    std::vector<std::size_t> widths(cells.front().size(), 0);
    for (const auto& line : cells)
        for (std::size_t i = 0; i < line.size(); ++i) widths[i] = std::max(widths[i], Utf8Length(line[i]));
    for (const auto& line : cells) {
        std::string text;
        for (std::size_t i = 0; i < line.size(); ++i) {
            text += line[i];
            // Each column except the last is padded to its width plus two spaces. A 3-character
            // cell in a 5-wide column is followed by 4 spaces.
            if (i + 1 < line.size()) text.append(widths[i] - Utf8Length(line[i]) + 2, ' ');
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        out << text << '\n';
    }
}

class TRosterCommand : public TCommand {
public:
    TRosterCommand()
        : TCommand("roster", "DIR [--json|--csv]",
                   TrNoop("hcstool", "list the characters in the folder DIR, one row each"), 1, 1) {}

    void DeclareOptions(TOptionParser& parser) override {
        // Reset on each declaration, so a format chosen on an earlier parse does not carry over.
        format_ = Format::Table;
        parser.AddFlag("--json", nullptr, [this] { Choose(Format::Json); });
        parser.AddFlag("--csv", nullptr, [this] { Choose(Format::Csv); });
    }

    int Execute(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) override {
        constexpr int ExitIncomplete = 1;
        constexpr int ExitUnreadable = 2;
        std::vector<TPartyMember> rows;
        try {
            // A folder that cannot be read at all ends the command before anything is printed on
            // stdout.
            rows = ReadPartyFolder(arguments[0]);
        } catch (const std::runtime_error& e) {
            err << e.what() << '\n';
            return ExitUnreadable;
        }
        int status = ExitOk;
        // Status only rises. Once any file is unreadable the result stays 2; incomplete or
        // rule-breaking characters raise it only to 1.
        for (const TPartyMember& row : rows) {
            if (row.State == TPartyState::Unreadable) {
                // The problem goes to stderr here, while the row is still listed in the output
                // below.
                err << row.Problem << '\n';
                status = ExitUnreadable;
            } else if (row.State != TPartyState::Complete) {
                status = std::max(status, ExitIncomplete);
            }
        }
        // Unreadable rows are listed in every format, so the output has one row per file
        // ReadPartyFolder returned.
        switch (format_) {
        case Format::Json: {
            auto list = json::array();
            for (const TPartyMember& row : rows) list.push_back(RowJson(row));
            // Bytes that are not UTF-8 are replaced rather than making dump throw.
            out << list.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
            break;
        }
        case Format::Csv: WriteCsv(out, rows); break;
        case Format::Table: WriteTable(out, rows); break;
        }
        return status;
    }

private:
    enum class Format { Table, Json, Csv };
    void Choose(Format format) {
        // The same flag given twice is accepted; --json with --csv, in either order, is refused.
        if (format_ != Format::Table && format_ != format)
            throw EUsage{Tr("hcstool", "roster takes --json or --csv, not both")};
        format_ = format;
    }
    // Table is the default and also means "not chosen yet" to Choose.
    Format format_ = Format::Table;
};

} // namespace

// The roster command takes no painter, since it writes nothing in DIR.
std::unique_ptr<TCommand> MakeRosterCommand() { return std::make_unique<TRosterCommand>(); }

} // namespace halvane
