#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The encrypted SQLite file: tables of KEY and VALUE. It never replaces or deletes a file that it cannot use.
class SaveDatabase {
public:
    using Bytes = std::vector<uint8_t>;
    using Stored = std::variant<double, std::string, Bytes>;

    // `onFailure` is told the first thing that goes wrong.
    SaveDatabase(const std::string& file, std::string_view passphrase,
                 std::function<void(const std::string&)> onFailure);
    ~SaveDatabase();

    bool hasTable(const std::string& table);
    void createTable(const std::string& table);
    // Nothing for a missing row, and for a database that cannot be read.
    std::optional<Stored> read(const std::string& table, int key);
    void write(const std::string& table, int key, const Stored& value);

    // These nest. If any write between the outermost pair fails, none is kept. True when the outermost pair has just
    // ended with its writes kept.
    void begin();
    bool commit();

private:
    using Handle = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt* prepare(const std::string& sql);
    bool step(sqlite3_stmt* statement); // true when it gave a row
    void execute(const std::string& sql);
    void fail();

    std::function<void(const std::string&)> onFailure_;
    Handle handle_;
    std::map<std::string, Statement> statements_;
    int depth_ = 0;
    bool isSpoilt_ = false; // something in the open transaction has failed
};
