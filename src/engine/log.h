/*
 * Formats the whole message before handing it to writeLog, so the formatting is paid for even when
 * the level then filters the message out.
 */
#pragma once

#include <fmt/core.h>

#include <string_view>

enum class LogLevel { Info, Warning, Off };

// To standard error, from any thread.
void writeLog(LogLevel level, std::string_view message);
void setLogLevel(LogLevel lowest);

template <typename... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
