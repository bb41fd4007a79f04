#pragma once

#include <string>

/// The game's side of the host bridge: synchronous calls to the installed Host. Scenes go through DataCommon.
namespace NativeCall {
std::string nativeInfo(const std::string& key);
std::string nativeAppsFlyer(const std::string& event, const std::string& value);
std::string nativeInfo3(const std::string& key, const std::string& email, const std::string& password);
} // namespace NativeCall
