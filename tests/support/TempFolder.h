/*
 * Gives a test a directory of its own on the real disk and small helpers to write, read and list
 * files in it. The constructor creates the directory and the destructor removes it, so paths taken
 * from it are useful only while the object lives.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace Testing {

// A fresh folder under the system's temporary directory, removed with everything in it
// when the test ends.
class TempFolder {
public:
    TempFolder() {
        // Shared by the whole process, so two folders within one test still get different names.
        static int counter = 0;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // GoogleTest has no current test outside a running one; the name is then "bench".
        const std::string name =
            test ? std::string(test->test_suite_name()) + "-" + test->name() : "bench";
        std::string safe;
        // Parameterised tests have a slash in their names, which would start a subfolder:
        // "Saves/HouseButton" becomes "Saves_HouseButton". The cast is needed because isalnum is
        // undefined for negative char values.
        for (char c : name)
            safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        path =
            std::filesystem::temp_directory_path() / ("boxwright-" + std::to_string(::getpid()) +
                                                      "-" + std::to_string(counter++) + "-" + safe);
        // Process ids are reused, so a folder left by an earlier run may have this very name.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // With an error code remove_all reports a failed removal there instead of throwing it out
        // of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(std::string_view name) const { return path / name; }

    void Write(std::string_view name, std::string_view content) const {
        std::ofstream out(path / name, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }

    std::string Read(std::string_view name) const {
        // Opening at the end makes tellg return the size. A file that can't be opened reads as an
        // empty string, like an empty file; Exists tells them apart.
        std::ifstream in(path / name, std::ios::binary | std::ios::ate);
        if (!in) return {};
        std::string text(static_cast<std::size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        return text;
    }

    bool Exists(std::string_view name) const { return std::filesystem::exists(path / name); }

    // Names of the files in the folder whose names start with `prefix`, sorted.
    std::vector<std::string> FilesStartingWith(std::string_view prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            const std::string fileName = entry.path().filename().string();
            if (fileName.starts_with(prefix)) names.push_back(fileName);
        }
        // A directory iterator gives entries in no fixed order.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path;
};

} // namespace Testing
