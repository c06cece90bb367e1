/*
 * Installs, at most once, a handler that drops Qt warnings containing "OpenType support missing
 * for" and passes every other message to the handler it replaced.
 */
#include "gui/sheet/uFontWarnings.h"

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

#include <mutex>

namespace halvane {

namespace {

// Written only inside the call_once below; the filter forwards to it only when it is not null.
QtMessageHandler previousHandler = nullptr;

void DropFontFallbackWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.contains(QLatin1StringView("OpenType support missing for"))) return;
    if (previousHandler != nullptr) previousHandler(type, context, message);
}

} // namespace

void QuietenFontFallbackWarnings() {
    static std::once_flag installed;
    std::call_once(installed, [] { previousHandler = qInstallMessageHandler(DropFontFallbackWarnings); });
}

} // namespace halvane
