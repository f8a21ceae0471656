#pragma once
// For the store tests: a second, plain connection to a store file (to see what really reached the
// disk, or to plant rows the game never writes), and a picture of a folder's files and bytes.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace zarvok_test {

class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& path) { sqlite3_open(path.c_str(), &db_); }
    ~RawDatabase() { sqlite3_close(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;
    sqlite3* get() const { return db_; }
    int Exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    }
    std::vector<std::string> Column(const std::string& sql) {
        std::vector<std::string> values;
        sqlite3_exec(
            db_, sql.c_str(),
            [](void* out, int, char** row, char**) {
                static_cast<std::vector<std::string>*>(out)->emplace_back(row[0] ? row[0] : "NULL");
                return 0;
            },
            &values, nullptr);
        return values;
    }

private:
    sqlite3* db_ = nullptr;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes,
                      std::ios::openmode mode = std::ios::trunc) {
    std::ofstream(path, std::ios::binary | std::ios::out | mode) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under `folder`: relative path → its size and a digest of its bytes ("folder" for a
// folder), short enough to show in a failure.
inline std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        if (!entry.is_regular_file()) {
            files[name] = "folder";
            continue;
        }
        const std::string bytes = ReadFile(entry.path());
        files[name] = std::to_string(bytes.size()) + " bytes, digest " +
                      std::to_string(std::hash<std::string>{}(bytes));
    }
    return files;
}

}  // namespace zarvok_test
