#pragma once
// The toolkit-free code's texts are UTF-8 std::strings; the windows show
// QStrings. These two are the only way across, so that every window reads
// and hands back a text the same way.

#include <QString>

#include <string>
#include <string_view>

namespace halvane {

inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string S(const QString& text) { return text.toStdString(); }

} // namespace halvane
