#pragma once

namespace halvane {

// Qt looks for every script in the sheet's own font first. For the scripts
// whose shaping needs OpenType tables that Liberation Sans lacks (Devanagari,
// Bengali, Tamil, Khmer...) it then warns on standard error, once per script,
// "OpenType support missing for ...", and goes on to a fallback font that has
// them: the text prints whole, and the warning only alarms whoever reads the
// error stream of hcstool or the program. This drops that one warning and
// hands every other message to the handler that was there before. Calling
// it again changes nothing.
void QuietenFontFallbackWarnings();

} // namespace halvane
