#pragma once

#include <string>

// The installed fonts that stand for a font file in the display language, as a Pango description without a size.
// The table is res/fonts.json, which the baker uses too.
const std::string& fontDescription(const std::string& fontFile);

// The tag by which shaping and fallback know the display language.
std::string languageTag();
