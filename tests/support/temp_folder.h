/*
 * Makes a uniquely named folder under the system's temporary directory, which tests fill by
 * relative name and which goes with its contents at destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

/// A fresh folder that is removed with the object.
class TempFolder {
public:
    // mkdtemp replaces the six X's in place, so m_path then holds the real name.
    TempFolder() : m_path(std::filesystem::temp_directory_path() / "tabbernook-XXXXXX") {
        if (!mkdtemp(m_path.data()))
            std::abort();
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

    void write(const std::string& name, const std::string& bytes) const {
        // A name may hold subfolders, as "a/b.txt" does: "a" is made first.
        std::filesystem::create_directories(std::filesystem::path(*this / name).parent_path());
        std::ofstream(*this / name, std::ios::binary) << bytes;
    }

private:
    std::string m_path;
};
