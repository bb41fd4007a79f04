#pragma once

#include <cstdlib>

/// How the long runs of docs/hardening.md lengthen a test.
inline int numberFromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : otherwise;
}
