// Program entry: reads the command line, builds the catalogues, then runs the
// creation wizard, with the character file named on the command line if any.
#include "core/rules/uHalvaneSystem.h"
#include "gui/wizard/uDialogs.h"
#include "gui/wizard/uFrmCharacterCreation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <csignal>
#include <cstdio>

namespace {

struct TCommandLine {
    QCommandLineParser Parser;
    QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help.")};
    QCommandLineOption HelpAll{QStringLiteral("help-all"), QStringLiteral("Displays this help.")};
    QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Displays version information.")};

    TCommandLine() {
        Parser.setApplicationDescription(
            QStringLiteral("Creates player characters for the Halvane role-playing game, saves them as character "
                           "files (*.hcs) and prints their character sheets."));
        HelpAll.setFlags(QCommandLineOption::HiddenFromHelp);
        Parser.addOption(Help);
        Parser.addOption(HelpAll);
        Parser.addOption(Version);
        Parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A character file to open."),
                                     QStringLiteral("[FILE]"));
    }
};

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

int UsageError(const QString& error) {
    Print(stderr, QStringLiteral("HalvaneCharacterSheet: %1\n").arg(error));
    Print(stderr, QStringLiteral("Usage: HalvaneCharacterSheet [options] [FILE]\n"
                                 "Try 'HalvaneCharacterSheet --help' for more information.\n"));
    return 2;
}

// Help and version need no display, so they are answered before the
// toolkit starts; the window's own options (-platform, -style...) are only
// known to it, so everything else is checked once it has taken them.
bool AnswersAtOnce(int argc, char* argv[], int& exitCode) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    TCommandLine line;
    line.Parser.parse(arguments);
    if (line.Parser.isSet(line.Help) || line.Parser.isSet(line.HelpAll)) {
        // Without the application object the parser cannot know the program's name.
        QString help = line.Parser.helpText();
        help.replace(QStringLiteral("<executable_name>"), QStringLiteral("HalvaneCharacterSheet"));
        Print(stdout, help);
        exitCode = 0;
        return true;
    }
    if (line.Parser.isSet(line.Version)) {
        Print(stdout, QStringLiteral("HalvaneCharacterSheet %1\n").arg(QStringLiteral(HALVANE_VERSION)));
        exitCode = 0;
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // A file-size limit must fail a save with a message, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    if (int exitCode = 0; AnswersAtOnce(argc, argv, exitCode)) return exitCode;

    QApplication app(argc, argv);
    TCommandLine line;
    if (!line.Parser.parse(QApplication::arguments())) return UsageError(line.Parser.errorText());
    const QStringList files = line.Parser.positionalArguments();
    if (files.size() > 1) return UsageError(QStringLiteral("only one character file can be opened"));

    halvane::BuildCatalogues();
    QApplication::setApplicationName(QStringLiteral("Halvane Character Generator"));
    // Ties the window to its installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.HalvaneCharacterSheet"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.example.HalvaneCharacterSheet")));

    halvane::TStandardDialogs dialogs;
    halvane::TfrmCharacterCreation window(dialogs);
    window.MoveOnScreen(QPoint(282, 186));
    window.show();
    if (!files.isEmpty()) window.OpenCharacterFile(files.front());
    return QApplication::exec();
}
