#pragma once

#include <string>
#include <vector>

enum class Missing { Sheet, Frame, Sound, Text, Glyph };

// Logs an absent or damaged asset, once for each name. Any thread may call this.
void reportMissing(Missing kind, const std::string& name);
// What was reported since the last call, as "frame logo.png".
std::vector<std::string> takeMissing();
