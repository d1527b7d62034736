/*
 * Keeps one connection to an encrypted SQLite file and runs its reads and writes through cached
 * prepared statements. The constructor keys and checks the file and drops the handle if that
 * fails; after that, reads give nothing and writes do nothing. begin() and commit() count their
 * nesting in depth_. A failure inside a transaction sets isSpoilt_, which holds back further
 * writes until the outermost commit() undoes the whole.
 */
#include "data/SaveDatabase.h"

#include <sqlite3.h>

#include <utility>

namespace {

// Reads every page, so that damage anywhere is found before anything is written.
bool isWhole(sqlite3* database) {
    // A sound file yields the single row "ok". For any other row the callback returns 1, which
    // makes sqlite3_exec() stop and return an error instead of SQLITE_OK.
    const auto stopAtComplaint = [](void*, int, char** row, char**) {
        return std::string_view(row[0]) == "ok" ? 0 : 1;
    };
    return sqlite3_exec(database, "PRAGMA quick_check;", stopAtComplaint, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

SaveDatabase::SaveDatabase(const std::string& file, std::string_view passphrase,
                           std::function<void(const std::string&)> onFailure)
    : onFailure_(std::move(onFailure)), handle_(nullptr, sqlite3_close) {
    constexpr int kBusyMilliseconds = 500;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // Owned before the status is looked at, because SQLite usually hands out a handle even when
    // opening fails, and it must still be closed.
    handle_.reset(opened);
    // The key has to be set before anything reads the file. Setting it does not prove it right; a
    // wrong one shows when isWhole() reads the pages.
    if (status == SQLITE_OK &&
        sqlite3_key(opened, passphrase.data(), static_cast<int>(passphrase.size())) == SQLITE_OK &&
        sqlite3_busy_timeout(opened, kBusyMilliseconds) == SQLITE_OK && isWhole(opened))
        return;
    // Reported before the handle is dropped, since the message is read from it.
    fail();
    handle_.reset();
}

// Members are destroyed in reverse order, so statements_ is finalized before handle_ closes. Keep
// that order in the class: sqlite3_close() refuses while statements remain.
SaveDatabase::~SaveDatabase() = default;

// The callback is moved out before it is called, so a later failure, or one raised from within it,
// reports nothing more.
void SaveDatabase::fail() {
    isSpoilt_ = depth_ > 0;
    if (const auto report = std::exchange(onFailure_, nullptr))
        report(sqlite3_errmsg(handle_.get()));
}

// The pointer belongs to statements_, so callers must not finalize it. Equal SQL shares one
// statement, which must be reset between uses.
sqlite3_stmt* SaveDatabase::prepare(const std::string& sql) {
    if (const auto found = statements_.find(sql); found != statements_.end())
        return found->second.get();
    sqlite3_stmt* statement = nullptr;
    if (!handle_ || sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        fail();
        return nullptr;
    }
    statements_.emplace(sql, Statement(statement, sqlite3_finalize));
    return statement;
}

// After a row the statement is left as it is, so that the caller can read its columns and then
// reset it. Otherwise it is reset here, ready for the next use.
bool SaveDatabase::step(sqlite3_stmt* statement) {
    const int status = sqlite3_step(statement);
    if (status != SQLITE_ROW && status != SQLITE_DONE)
        fail();
    if (status != SQLITE_ROW)
        sqlite3_reset(statement);
    return status == SQLITE_ROW;
}

void SaveDatabase::execute(const std::string& sql) {
    if (sqlite3_stmt* statement = prepare(sql))
        step(statement);
}

bool SaveDatabase::hasTable(const std::string& table) {
    // Without a column name the call only asks whether the table exists. A missing table is an
    // ordinary answer and does not reach fail().
    return handle_ && sqlite3_table_column_metadata(handle_.get(), nullptr, table.c_str(), nullptr, nullptr, nullptr,
                                                    nullptr, nullptr, nullptr) == SQLITE_OK;
}

// VALUE has no declared type, so SQLite keeps numbers, text and blobs as they were bound, and
// read() can tell them apart.
void SaveDatabase::createTable(const std::string& table) {
    if (!isSpoilt_)
        execute("CREATE TABLE IF NOT EXISTS " + table + " (KEY INTEGER PRIMARY KEY, VALUE);");
}

std::optional<SaveDatabase::Stored> SaveDatabase::read(const std::string& table, int key) {
    sqlite3_stmt* statement = prepare("SELECT VALUE FROM " + table + " WHERE KEY=?;");
    if (!statement || sqlite3_bind_int(statement, 1, key) != SQLITE_OK || !step(statement))
        return std::nullopt;
    Stored value;
    if (const int type = sqlite3_column_type(statement, 0); type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        value = sqlite3_column_double(statement, 0);
    } else {
        const auto* start = static_cast<const uint8_t*>(sqlite3_column_blob(statement, 0));
        // An empty blob or a NULL gives a null start and a length of 0, hence an empty value.
        const uint8_t* end = start + sqlite3_column_bytes(statement, 0);
        value = type == SQLITE_TEXT ? Stored(std::string(start, end)) : Stored(Bytes(start, end));
    }
    // Resetting invalidates the column pointers, so it comes after the copy.
    sqlite3_reset(statement);
    return value;
}

void SaveDatabase::write(const std::string& table, int key, const Stored& value) {
    // SQLite may have rolled a spoilt transaction back by itself, and a further write would then stand alone.
    sqlite3_stmt* statement =
        isSpoilt_ ? nullptr : prepare("INSERT OR REPLACE INTO " + table + " (KEY, VALUE) VALUES(?, ?);");
    if (!statement)
        return;
    // SQLITE_STATIC makes SQLite use the caller's memory without copying. That holds because
    // step() finishes within this call, and both parameters are bound afresh on each write.
    sqlite3_bind_int(statement, 1, key);
    if (const auto* number = std::get_if<double>(&value))
        sqlite3_bind_double(statement, 2, *number);
    else if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(statement, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    else
        sqlite3_bind_blob(statement, 2, std::get<Bytes>(value).data(), static_cast<int>(std::get<Bytes>(value).size()),
                          SQLITE_STATIC);
    step(statement);
}

void SaveDatabase::begin() {
    if (depth_++ == 0)
        execute("BEGIN;");
}

bool SaveDatabase::commit() {
    const bool isOutermost = depth_ == 1;
    if (isOutermost && !isSpoilt_)
        execute("COMMIT;");
    bool isKept = isOutermost && !isSpoilt_;
    // Autocommit is off while a transaction is open, so this catches both a spoilt one and a
    // COMMIT that failed. If SQLite has already rolled back by itself, there is nothing left to
    // undo.
    if (isOutermost && handle_ && !sqlite3_get_autocommit(handle_.get())) {
        execute("ROLLBACK;");
        isKept = false;
    }
    // An inner commit passes the spoilt state on to the outer levels; the outermost clears it for
    // the next transaction.
    isSpoilt_ = --depth_ > 0 && isSpoilt_;
    return isKept;
}
