#include "app/uLanguageFiles.h"

#include "core/text/uTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <memory>
#include <optional>

namespace halvane {

namespace {

struct TLoaded {
    std::unique_ptr<QTranslator> Own;   // our texts
    std::unique_ptr<QTranslator> Qt;    // Qt's own texts; may stay empty
    bool InApplication = false;
};

TLoaded& Loaded() {
    static TLoaded loaded;
    return loaded;
}

// The running program's folder, known before any application object exists.
QString ProgramFolder() {
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    return QFileInfo(self.canonicalFilePath()).absolutePath();
}

// "de_DE" -> {"de_DE", "de"}; "de" -> {"de"}.
std::vector<QString> Candidates(const QString& language) {
    std::vector<QString> out{language};
    if (const qsizetype underscore = language.indexOf(u'_'); underscore > 0) out.push_back(language.left(underscore));
    return out;
}

bool IsEnglish(const QString& language) { return language == u"en" || language.startsWith(u"en_"); }

// Loads halvane_<language>.qm from the first of folders that has it.
std::unique_ptr<QTranslator> LoadOwn(const QString& language, const std::vector<QString>& folders) {
    for (const QString& folder : folders) {
        const QString file = QDir(folder).filePath(QStringLiteral("halvane_%1.qm").arg(language));
        if (!QFileInfo::exists(file)) continue;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file)) return translator;
    }
    return nullptr;
}

std::unique_ptr<QTranslator> LoadQtOwn(const QString& language) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& candidate : Candidates(language)) {
        const QString file = QDir(folder).filePath(QStringLiteral("qtbase_%1.qm").arg(candidate));
        if (!QFileInfo::exists(file)) continue;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file)) return translator;
    }
    return nullptr;
}

// The toolkit-free texts ask our translation directly, so they need no
// application object. A text it lacks comes back empty from Qt: then the
// English text, as written, is used.
std::optional<std::string> TranslateOwn(const char* context, const char* source, const char* comment, int n) {
    const QTranslator* own = Loaded().Own.get();
    if (own == nullptr) return std::nullopt;
    QString text = own->translate(context, source, comment, n);
    if (text.isEmpty()) return std::nullopt;
    // Qt's translate() puts the count in; QTranslator leaves that to its caller.
    if (n >= 0) {
        text.replace(QStringLiteral("%Ln"), QLocale().toString(n));
        text.replace(QStringLiteral("%n"), QString::number(n));
    }
    return text.toStdString();
}

void RemoveFromApplication() {
    TLoaded& loaded = Loaded();
    if (loaded.InApplication && QCoreApplication::instance() != nullptr) {
        if (loaded.Own) QCoreApplication::removeTranslator(loaded.Own.get());
        if (loaded.Qt) QCoreApplication::removeTranslator(loaded.Qt.get());
    }
    loaded.InApplication = false;
}

} // namespace

std::vector<QString> TranslationFolders() {
    const QDir program(ProgramFolder());
    // The last is where hcstool's painting helper finds them, installed in
    // a folder of its own.
    return {QDir::cleanPath(program.filePath(QStringLiteral("../translations"))),
            QDir::cleanPath(program.filePath(QStringLiteral(HALVANE_INSTALLED_TRANSLATIONS))),
            QDir::cleanPath(program.filePath(QStringLiteral(HALVANE_HELPER_INSTALLED_TRANSLATIONS)))};
}

QString LoadTranslations(const std::vector<std::string>& languages, const std::vector<QString>& folders) {
    UnloadTranslations();
    for (const std::string& wanted : languages) {
        const QString language = QString::fromStdString(wanted);
        if (IsEnglish(language)) break;
        for (const QString& candidate : Candidates(language)) {
            std::unique_ptr<QTranslator> own = LoadOwn(candidate, folders);
            if (!own) continue;
            TLoaded& loaded = Loaded();
            loaded.Own = std::move(own);
            loaded.Qt = LoadQtOwn(candidate);
            SetTranslator(TranslateOwn);
            QLocale::setDefault(QLocale(candidate));
            InstallTranslationsIntoApplication();
            return candidate;
        }
    }
    return {};
}

QString LoadTranslationsForEnvironment() {
    return LoadTranslations(MessageLanguages(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                             std::getenv("LC_MESSAGES"), std::getenv("LANG")));
}

void InstallTranslationsIntoApplication() {
    TLoaded& loaded = Loaded();
    if (QCoreApplication::instance() == nullptr || !loaded.Own) return;
    RemoveFromApplication();
    // The last installed is asked first: ours before Qt's.
    if (loaded.Qt) QCoreApplication::installTranslator(loaded.Qt.get());
    QCoreApplication::installTranslator(loaded.Own.get());
    loaded.InApplication = true;
}

void UnloadTranslations() {
    RemoveFromApplication();
    SetTranslator({});
    TLoaded& loaded = Loaded();
    if (loaded.Own) QLocale::setDefault(QLocale::system());
    loaded.Own.reset();
    loaded.Qt.reset();
}

} // namespace halvane
