// Program entry: reads the command line (before there is a display, so that
// help, version and usage errors need none), builds the catalogues, then runs
// the creation wizard, with the character file named on the command line if any.
#include "app/uLanguageFiles.h"
#include "core/rules/uHalvaneSystem.h"
#include "core/store/uRecoveryFiles.h"
#include "gui/sheet/uFontWarnings.h"
#include "gui/wizard/uDialogs.h"
#include "gui/wizard/uFrmCharacterCreation.h"
#include "gui/document/uUserSettings.h"
#include "gui/wizard/uWizardStyle.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <utility>
#include <variant>

namespace {

// The command line's texts, in the user's language once an application
// object with the translations exists.
QString Said(const char* text) { return QCoreApplication::translate("CommandLine", text); }

struct TCommandLine {
    QCommandLineParser Parser;
    QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")}, Said(QT_TRANSLATE_NOOP("CommandLine", "Displays this help."))};
    QCommandLineOption HelpAll{QStringLiteral("help-all"), Said(QT_TRANSLATE_NOOP("CommandLine", "Displays this help."))};
    QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                               Said(QT_TRANSLATE_NOOP("CommandLine", "Displays version information."))};
    QCommandLineOption NoRecovery{
        QStringLiteral("no-recovery"),
        Said(QT_TRANSLATE_NOOP("CommandLine", "Keeps no recovery copy of unsaved work and offers none."))};

    TCommandLine() {
        Parser.setApplicationDescription(
            Said(QT_TRANSLATE_NOOP("CommandLine", "Creates player characters for the Halvane role-playing game, saves them "
                                                "as character files (*.hcs) and prints their character sheets.")));
        HelpAll.setFlags(QCommandLineOption::HiddenFromHelp);
        // "-reverse" is no bundle of -r, -e, -v...: a word after one dash is one option.
        Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        Parser.addOption(Help);
        Parser.addOption(HelpAll);
        Parser.addOption(Version);
        Parser.addOption(NoRecovery);
        Parser.addPositionalArgument(QStringLiteral("FILE"),
                                     Said(QT_TRANSLATE_NOOP("CommandLine", "A character file to open.")),
                                     QStringLiteral("[FILE]"));
    }
};

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

int UsageError(const QString& error, bool speak) {
    if (!speak) return 2;
    Print(stderr, QStringLiteral("HalvaneCharacterSheet: %1\n").arg(error));
    Print(stderr, Said(QT_TRANSLATE_NOOP("CommandLine", "Usage: HalvaneCharacterSheet [options] [FILE]\n"
                                                      "Try 'HalvaneCharacterSheet --help' for more information.\n")));
    return 2;
}

// The options every Qt program takes, which QApplication removes from the
// arguments: with one dash or two, those of the first list followed by a
// value (or "=value" where Qt reads that form), those of the second alone.
constexpr std::array<std::string_view, 16> ToolkitOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "style", "stylesheet", "session", "display", "name", "visual"};
constexpr std::array<std::string_view, 7> ToolkitFlags = {"reverse", "widgetcount", "testability", "sync",
                                                           "nograb", "dograb", "qmljsdebugger"};

// The arguments without the toolkit's own options, for our own parser to
// judge before there is a display. A toolkit option is no usage error here;
// QApplication takes it later.
QStringList OwnArguments(int argc, char* argv[]) {
    QStringList own;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (i == 0 || argument.size() < 2 || argument[0] != '-') {
            own << QString::fromLocal8Bit(argv[i]);
            continue;
        }
        if (argument == "--") {  // everything after it is a file
            for (; i < argc; ++i) own << QString::fromLocal8Bit(argv[i]);
            break;
        }
        std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
        const std::size_t equals = name.find('=');
        const bool hasValue = equals != std::string_view::npos;
        name = name.substr(0, equals);
        const auto among = [name](const auto& list) {
            return std::find(list.begin(), list.end(), name) != list.end();
        };
        if (among(ToolkitOptionsWithValue)) {
            if (!hasValue) ++i;  // its value follows
            continue;
        }
        if (among(ToolkitFlags)) continue;
        own << QString::fromLocal8Bit(argv[i]);
    }
    return own;
}

struct TRequest {
    QStringList Files;
    bool Recovery = true;
};

// What to open, or the exit code when the command line is answered at
// once (help, version) or refused: all without a display, which the window
// only needs once the command line is known to be right. Says nothing
// unless speak.
std::variant<TRequest, int> ReadCommandLine(const QStringList& arguments, bool speak = true) {
    TCommandLine line;
    if (!line.Parser.parse(arguments)) return UsageError(line.Parser.errorText(), speak);
    if (!speak && (line.Parser.isSet(line.Help) || line.Parser.isSet(line.HelpAll) || line.Parser.isSet(line.Version)))
        return 0;
    if (line.Parser.isSet(line.Help) || line.Parser.isSet(line.HelpAll)) {
        // Without the application object the parser cannot know the program's name.
        QString help = line.Parser.helpText();
        help.replace(QStringLiteral("<executable_name>"), QStringLiteral("HalvaneCharacterSheet"));
        Print(stdout, help);
        return 0;
    }
    if (line.Parser.isSet(line.Version)) {
        Print(stdout, QStringLiteral("HalvaneCharacterSheet %1\n").arg(QStringLiteral(HALVANE_VERSION)));
        return 0;
    }
    const QStringList files = line.Parser.positionalArguments();
    if (files.size() > 1)
        return UsageError(Said(QT_TRANSLATE_NOOP("CommandLine", "only one character file can be opened")), speak);
    return TRequest{files, !line.Parser.isSet(line.NoRecovery)};
}

// Runs what the first window does not need to appear (the pages of the
// later steps, and the look for recovery copies, which loads every copy it
// finds) once the window is on the screen: the event that exposes it is
// handled, which paints it, and then the work follows. With
// HALVANE_QUIT_WHEN_SHOWN set the program ends there instead, so that the
// start can be timed as a whole process (bench/ratios times it against a
// bare window that does the same).
class TAfterFirstExposure : public QObject {
public:
    explicit TAfterFirstExposure(std::function<void()> then)
        : then_(std::move(then)), quit_(qEnvironmentVariableIsSet("HALVANE_QUIT_WHEN_SHOWN")) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !done_) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window != nullptr && window->isExposed()) {
                done_ = true;
                if (quit_)
                    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
                else
                    QTimer::singleShot(0, this, then_);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
    bool quit_;
    bool done_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    // A file-size limit must fail a save with a message, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The user's language, loaded before anything is said.
    halvane::LoadTranslationsForEnvironment();
    const QStringList own = OwnArguments(argc, argv);
    if (std::holds_alternative<int>(ReadCommandLine(own, false))) {
        // Help, version or a usage error, answered at once and without a
        // display. Qt translates (our texts and the parser's own words) only
        // through an application object; a plain one needs no display.
        int earlyCount = 1;
        char earlyName[] = "HalvaneCharacterSheet";
        char* earlyArguments[] = {earlyName, nullptr};
        QCoreApplication early(earlyCount, earlyArguments);
        halvane::InstallTranslationsIntoApplication();
        return std::get<int>(ReadCommandLine(own));
    }

    QApplication app(argc, argv);
    halvane::InstallTranslationsIntoApplication();
    // QApplication has taken its own options; what it left is read again, so
    // that one only a platform we did not foresee takes is no file name.
    const auto read = ReadCommandLine(QApplication::arguments());
    if (std::holds_alternative<int>(read)) return std::get<int>(read);
    const TRequest& request = std::get<TRequest>(read);

    // The desktop's palette (light or dark, through the platform theme), with
    // its selection made readable where it is not.
    if (const QPalette readable = halvane::ReadablePalette(QApplication::palette()); readable != QApplication::palette())
        QApplication::setPalette(readable);
    halvane::BuildCatalogues();
    halvane::QuietenFontFallbackWarnings();
    QApplication::setApplicationName(QStringLiteral("Halvane Character Generator"));
    // Ties the window to its installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.HalvaneCharacterSheet"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.example.HalvaneCharacterSheet")));

    halvane::TStandardDialogs dialogs;
    // The first step's page is what the window first shows; the others are
    // made once it is on the screen (or sooner, when a command needs them).
    halvane::TfrmCharacterCreation window(dialogs, nullptr, nullptr, halvane::TPageBuilding::FirstStepFirst);
    window.MoveOnScreen(QPoint(282, 186));
    // Unsaved work is copied to the user's state folder unless the command
    // line or the settings say not to. Decided before a file is opened, so
    // that the file's window keeps its copies from the first change.
    if (request.Recovery && halvane::OpenUserSettings()->value(QString::fromLatin1(halvane::RecoveryEnabledKey), true).toBool()) {
        const std::string folder = halvane::StateFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
        if (!folder.empty()) window.EnableRecovery(QFile::decodeName(QByteArray::fromStdString(folder)));
    }
    window.EnableRecentFiles();
    // The offer of recovery copies comes after the file named on the command
    // line is open (or its error was answered), as it always has: a failed
    // load's message box runs an event loop of its own, in which the window
    // is exposed.
    bool opening = true;
    bool shown = false;
    TAfterFirstExposure afterShown([&] {
        shown = true;
        window.BuildRemainingPages();
        if (!opening) window.OfferRecovery();
    });
    window.show();
    window.windowHandle()->installEventFilter(&afterShown);
    if (!request.Files.isEmpty()) window.OpenCharacterFile(request.Files.front());
    opening = false;
    if (shown) window.OfferRecovery();
    return QApplication::exec();
}
