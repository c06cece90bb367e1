#pragma once
// Emoji sequences on the sheet. A skin tone, a flag, a keycap or people
// joined into a family is one picture only where a font draws the whole
// sequence as one glyph; the sheet's fonts draw most of them as pieces side
// by side (a hand beside a colour swatch, two boxed letters, a digit beside
// an empty keycap frame, three people in a row), which read as something
// else. Where no font draws a sequence whole, the sheet prints its first
// emoji alone.

#include <QString>

class QFont;
class QPaintDevice;

namespace halvane {

// The text with every emoji sequence that no font of the sheet draws as one
// glyph replaced by its base emoji (a flag of two letters, which has none,
// by a plain flag). Everything else, the joiners of Indic and Arabic
// scripts included, is left as it is. The sequences are tried in font on
// device, the font and device the text is then laid out in, so that the
// fonts found for them serve that layout too.
QString WithPrintableEmoji(const QString& text, const QFont& font, QPaintDevice* device);

} // namespace halvane
