/*
 * Sends messages to one stderr logger, created on first use, so a level set here filters what is
 * written later.
 */
#include "engine/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace {

spdlog::logger& logger() {
    static const auto instance = spdlog::stderr_logger_mt("tabbernook");
    return *instance;
}

spdlog::level::level_enum toSpdlog(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    // As a threshold, off lies above info and warn, so both are dropped.
    default: return spdlog::level::off;
    }
}

} // namespace

void writeLog(LogLevel level, std::string_view message) {
    logger().log(toSpdlog(level), message);
}

void setLogLevel(LogLevel lowest) {
    logger().set_level(toSpdlog(lowest));
}
