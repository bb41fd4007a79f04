#pragma once

#include <string>
#include <string_view>

/// The string table. Its file is read at the first lookup of a run, so a change of language takes a restart.
namespace lala {

/// The current language's text, or the key itself when there is none.
std::string getString(std::string_view key);

/// Chooses "res/lang/<code>.lang"; English stands in for a code without a file.
void setCurrentLanguage(std::string_view code);

/// Forgets the table, as a restart does.
void reset();

} // namespace lala
