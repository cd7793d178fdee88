/*
 * Keeps accounts, device links, sessions and stored objects in SQLite and applies the server's
 * rules to them. Signing in finds or creates a user and issues a session row; later calls turn its
 * token back into a user id through `UserOf`, and the other methods take that id as given. Changes
 * of several steps run in a transaction whose `Commit` comes last, so a thrown `ServiceError`
 * leaves before it. System objects share the storage table with players' objects and are told
 * apart by an empty user id.
 */
#include "services/server/server_backend.h"

#include <cctype>
#include <random>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/app.h"
#include "engine/data/json.h"
#include "engine/time/clock.h"
#include "services/device/device_identity.h"
#include "services/service_error.h"

namespace nest {

namespace {
// Runs at each start, which `IF NOT EXISTS` makes harmless for existing tables but also means that
// a column added here does not reach an old file. `social_id` is unique yet may be NULL in many
// rows, because SQLite treats NULLs as distinct. Times are stored as ticks.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS users(
    id TEXT PRIMARY KEY, username TEXT NOT NULL UNIQUE, social_id TEXT UNIQUE, create_time INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS devices(id TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users(id));
CREATE TABLE IF NOT EXISTS sessions(
    token TEXT PRIMARY KEY, refresh_token TEXT NOT NULL UNIQUE, user_id TEXT NOT NULL REFERENCES users(id),
    expires INTEGER NOT NULL, refresh_expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS storage(
    collection TEXT NOT NULL, key TEXT NOT NULL, user_id TEXT NOT NULL, value TEXT NOT NULL,
    version TEXT NOT NULL, read INTEGER NOT NULL, write INTEGER NOT NULL,
    create_time INTEGER NOT NULL, update_time INTEGER NOT NULL, PRIMARY KEY(collection, key, user_id));
)";

// Lengths are counted in bytes, as `std::string::size` does, not in characters of a multi-byte
// text.
constexpr std::size_t kMinDeviceIdLength = 10;
constexpr std::size_t kMaxIdLength = 128;
constexpr const char* kServerTimeRpc = "servertime_js";

// Gives two digits for each byte, so `RandomHex(16)` is 32 characters long; `02x` keeps the
// leading zero of small bytes.
std::string RandomHex(int bytes) {
    std::random_device device;
    std::uniform_int_distribution<unsigned> byte(0, 255);
    std::string out;
    for (int i = 0; i < bytes; ++i) out += fmt::format("{:02x}", byte(device));
    return out;
}

std::string RandomUsername() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::random_device device;
    // The array holds 52 letters and a terminator, so `sizeof` is 53 and the last index to pick is
    // 51.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kLetters)) - 2);
    std::string name;
    for (int i = 0; i < 10; ++i) name += kLetters[pick(device)];
    return name;
}

// Refusing punctuation matters beyond looks: a '.' in a username would add a part to the session
// token and `ParseTokens` would reject it.
bool IsPlainName(const std::string& text) {
    if (text.empty() || text.size() > kMaxIdLength) return false;
    // The cast is needed because `std::isalnum` is undefined for negative values, which a plain
    // `char` can hold.
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Keeps empty parts in the middle but drops one at the end: "a..b" gives three parts, "a.b." gives
// two and an empty text gives none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

ServiceError Error(ServiceErrorCode code, const std::string& message) {
    return ServiceError(code, message);
}

// Accepts 1 to 128 bytes for each of the two names.
void CheckCollectionAndKey(const std::string& collection, const std::string& key) {
    if (collection.empty() || key.empty() || collection.size() > kMaxIdLength || key.size() > kMaxIdLength)
        throw Error(ServiceErrorCode::InvalidArgument, "a storage object needs a collection and a key");
}
}  // namespace

ServerBackend::ServerBackend(const std::filesystem::path& databaseFile, const ServerRules& rules)
    : db_(databaseFile), rules_(rules) {
    db_.Execute(kSchema);
}

// Expiry checks and timestamps in this class all take their time from here, so moving the app's
// clock moves them together. It needs a current `App`.
DateTime ServerBackend::Now() const {
    return App::Current().GetClock().UtcNow();
}

// Adds a session and leaves the user's other live ones alone, so several can be open at once. The
// sign-in methods and `Refresh` call it inside their own transaction.
ServerSession ServerBackend::IssueSession(const std::string& userId, bool created) {
    const DateTime now = Now();
    // Sweeps by the refresh date and not the session date, because a row whose session has ended
    // is still needed to renew it.
    db_.Query("DELETE FROM sessions WHERE refresh_expires <= ?", {now.ticks});
    const auto rows = db_.Query("SELECT username FROM users WHERE id = ?", {userId});
    if (rows.empty()) throw Error(ServiceErrorCode::NotFound, "no such account");
    ServerSession session;
    session.userId = userId;
    session.username = SqliteDatabase::Text(rows[0][0]);
    session.created = created;
    session.expiresAt = now.AddSeconds(rules_.sessionSeconds);
    session.refreshExpiresAt = now.AddSeconds(rules_.refreshSeconds);
    // Five parts split by dots: "s1", user id, username, expiry ticks and a random tail.
    // `ParseTokens` depends on this order and count. The random tail keeps two sessions issued in
    // the same tick apart.
    session.token =
        fmt::format("s1.{}.{}.{}.{}", userId, session.username, session.expiresAt.ticks, RandomHex(16));
    // Four parts, without the username, and the expiry is the refresh one; `ParseTokens` checks
    // for this shape too.
    session.refreshToken = fmt::format("r1.{}.{}.{}", userId, session.refreshExpiresAt.ticks, RandomHex(16));
    db_.Query(
        "INSERT INTO sessions(token, refresh_token, user_id, expires, refresh_expires) VALUES(?, ?, ?, ?, ?)",
        {session.token, session.refreshToken, userId, session.expiresAt.ticks,
         session.refreshExpiresAt.ticks});
    return session;
}

// Validates and inserts a user and returns the new id. Run it inside the caller's transaction, so
// that the account and the login that leads to it are committed together.
std::string ServerBackend::NewUser(const std::string& username, const std::string& socialId) {
    if (!username.empty() && !IsPlainName(username))
        throw Error(ServiceErrorCode::InvalidArgument, "a username is letters, digits and '_'");
    const std::string name = username.empty() ? RandomUsername() : username;
    // Asking first turns a taken name into a `Conflict` the caller can act on, ahead of the
    // table's UNIQUE constraint. SQLite compares text by case here, so "Bob" and "bob" are
    // different names.
    if (!db_.Query("SELECT 1 FROM users WHERE username = ?", {name}).empty())
        throw Error(ServiceErrorCode::Conflict, "that username is taken");
    const std::string id = DeviceIdentity::NewGuid();
    // An account without a social login stores NULL, since a second empty string would break the
    // UNIQUE constraint.
    db_.Query("INSERT INTO users(id, username, social_id, create_time) VALUES(?, ?, ?, ?)",
              {id, name, socialId.empty() ? SqlValue(nullptr) : SqlValue(socialId), Now().ticks});
    return id;
}

// Signs in by device. For a device already linked, `create` and `username` have no effect; an
// unknown one gets a new account or, without `create`, a `NotFound`.
ServerSession ServerBackend::AuthenticateDevice(const std::string& deviceId, bool create,
                                                const std::string& username) {
    if (deviceId.size() < kMinDeviceIdLength || deviceId.size() > kMaxIdLength)
        throw Error(ServiceErrorCode::InvalidArgument, "a device identifier is 10 to 128 characters");
    SqliteDatabase::Transaction transaction(db_);
    const auto rows = db_.Query("SELECT user_id FROM devices WHERE id = ?", {deviceId});
    bool created = false;
    std::string userId;
    if (!rows.empty()) {
        userId = SqliteDatabase::Text(rows[0][0]);
    } else if (create) {
        userId = NewUser(username, {});
        db_.Query("INSERT INTO devices(id, user_id) VALUES(?, ?)", {deviceId, userId});
        created = true;
    } else {
        throw Error(ServiceErrorCode::NotFound, "no account holds this device");
    }
    // Issued before the commit, so a new account, its device link and its first session become
    // permanent in one step.
    ServerSession session = IssueSession(userId, created);
    transaction.Commit();
    return session;
}

// Same flow as the device sign-in, but the login is a column of the user's row, so an account
// holds at most one social login and no second insert is needed.
ServerSession ServerBackend::AuthenticateSocial(const std::string& socialId, bool create,
                                                const std::string& username) {
    SqliteDatabase::Transaction transaction(db_);
    const auto rows = db_.Query("SELECT id FROM users WHERE social_id = ?", {socialId});
    bool created = false;
    std::string userId;
    if (!rows.empty()) {
        userId = SqliteDatabase::Text(rows[0][0]);
    } else if (create) {
        userId = NewUser(username, socialId);
        created = true;
    } else {
        throw Error(ServiceErrorCode::NotFound, "no account holds this social login");
    }
    ServerSession session = IssueSession(userId, created);
    transaction.Commit();
    return session;
}

// Exchanges a refresh token for a fresh session. The token works once, so the caller must keep the
// new pair.
ServerSession ServerBackend::Refresh(const std::string& refreshToken) {
    SqliteDatabase::Transaction transaction(db_);
    const auto rows =
        db_.Query("SELECT user_id, refresh_expires FROM sessions WHERE refresh_token = ?", {refreshToken});
    if (rows.empty()) throw Error(ServiceErrorCode::Unauthenticated, "the refresh token is not recognised");
    // The moment of expiry already counts as expired, matching the `<=` of the sweep in
    // `IssueSession`.
    if (Now().ticks >= SqliteDatabase::Integer(rows[0][1]))
        throw Error(ServiceErrorCode::Unauthenticated, "the refresh token has expired");
    const std::string userId = SqliteDatabase::Text(rows[0][0]);
    // Both tokens live in one row, so this ends the old session token together with the refresh
    // token.
    db_.Query("DELETE FROM sessions WHERE refresh_token = ?", {refreshToken});
    ServerSession session = IssueSession(userId, false);
    transaction.Commit();
    return session;
}

// Looks the token up whole and ignores what its text claims, so a well-formed token without a row
// is refused.
std::string ServerBackend::UserOf(const std::string& token) {
    const auto rows = db_.Query("SELECT user_id, expires FROM sessions WHERE token = ?", {token});
    if (rows.empty()) throw Error(ServiceErrorCode::Unauthenticated, "the session is not recognised");
    // With an expiry of 1000 ticks the session works at 999 and is refused at 1000. The row stays,
    // because `Refresh` may still need it.
    if (Now().ticks >= SqliteDatabase::Integer(rows[0][1]))
        throw Error(ServiceErrorCode::Unauthenticated, "the session has expired");
    return SqliteDatabase::Text(rows[0][0]);
}

ServerAccount ServerBackend::Account(const std::string& userId) {
    const auto rows = db_.Query("SELECT username, social_id, create_time FROM users WHERE id = ?", {userId});
    if (rows.empty()) throw Error(ServiceErrorCode::NotFound, "no such account");
    ServerAccount account;
    account.userId = userId;
    account.username = SqliteDatabase::Text(rows[0][0]);
    account.socialId = SqliteDatabase::Text(rows[0][1]);
    account.createTime.ticks = SqliteDatabase::Integer(rows[0][2]);
    // `rowid` grows with each insert, so the devices come out in the order they were linked.
    for (const auto& row : db_.Query("SELECT id FROM devices WHERE user_id = ? ORDER BY rowid", {userId}))
        account.deviceIds.push_back(SqliteDatabase::Text(row[0]));
    return account;
}

// Call it before removing a login that is known to exist, since the count includes the one about
// to go. One device and a social login make 2 and pass; a single device alone makes 1 and is
// refused.
void ServerBackend::KeepOneLogin(const std::string& userId) {
    const auto devices = db_.Query("SELECT COUNT(*) FROM devices WHERE user_id = ?", {userId});
    const auto social = db_.Query("SELECT social_id IS NOT NULL FROM users WHERE id = ?", {userId});
    // `COUNT(*)` gives a row even for no devices, so `devices[0]` exists, while the user query can
    // come back empty and is tested.
    const std::int64_t logins =
        SqliteDatabase::Integer(devices[0][0]) + (social.empty() ? 0 : SqliteDatabase::Integer(social[0][0]));
    if (logins <= 1) throw Error(ServiceErrorCode::InvalidArgument, "an account keeps at least one login");
}

// Linking a device the account already holds succeeds without a change, so a repeated request does
// no harm.
void ServerBackend::LinkDevice(const std::string& userId, const std::string& deviceId) {
    if (deviceId.size() < kMinDeviceIdLength || deviceId.size() > kMaxIdLength)
        throw Error(ServiceErrorCode::InvalidArgument, "a device identifier is 10 to 128 characters");
    SqliteDatabase::Transaction transaction(db_);
    const auto rows = db_.Query("SELECT user_id FROM devices WHERE id = ?", {deviceId});
    if (!rows.empty()) {
        if (SqliteDatabase::Text(rows[0][0]) != userId)
            throw Error(ServiceErrorCode::Conflict, "the device is linked to another account");
        // Nothing has been written at this point, so there is nothing to commit.
        return;
    }
    db_.Query("INSERT INTO devices(id, user_id) VALUES(?, ?)", {deviceId, userId});
    transaction.Commit();
}

// Checks that the link is this account's first, because `KeepOneLogin` would otherwise count
// logins that do not include this one.
void ServerBackend::UnlinkDevice(const std::string& userId, const std::string& deviceId) {
    SqliteDatabase::Transaction transaction(db_);
    if (db_.Query("SELECT 1 FROM devices WHERE id = ? AND user_id = ?", {deviceId, userId}).empty())
        throw Error(ServiceErrorCode::NotFound, "the device is not linked to this account");
    KeepOneLogin(userId);
    db_.Query("DELETE FROM devices WHERE id = ?", {deviceId});
    transaction.Commit();
}

// The social login may be free, already this account's, which succeeds unchanged, or another
// account's, which is a `Conflict`.
void ServerBackend::LinkSocial(const std::string& userId, const std::string& socialId) {
    SqliteDatabase::Transaction transaction(db_);
    const auto rows = db_.Query("SELECT id FROM users WHERE social_id = ?", {socialId});
    if (!rows.empty()) {
        if (SqliteDatabase::Text(rows[0][0]) != userId)
            throw Error(ServiceErrorCode::Conflict, "the social login is linked to another account");
        return;
    }
    const auto own = db_.Query("SELECT social_id FROM users WHERE id = ?", {userId});
    if (own.empty()) throw Error(ServiceErrorCode::NotFound, "no such account");
    // A different social login is never replaced silently; it has to be unlinked first.
    if (!std::holds_alternative<std::nullptr_t>(own[0][0]))
        throw Error(ServiceErrorCode::Conflict, "the account has another social login");
    db_.Query("UPDATE users SET social_id = ? WHERE id = ?", {socialId, userId});
    transaction.Commit();
}

void ServerBackend::UnlinkSocial(const std::string& userId, const std::string& socialId) {
    SqliteDatabase::Transaction transaction(db_);
    if (db_.Query("SELECT 1 FROM users WHERE id = ? AND social_id = ?", {userId, socialId}).empty())
        throw Error(ServiceErrorCode::NotFound, "the social login is not linked to this account");
    KeepOneLogin(userId);
    // Sets NULL and not an empty text, because `LinkSocial` and `KeepOneLogin` both take NULL to
    // mean that there is no social login.
    db_.Query("UPDATE users SET social_id = NULL WHERE id = ?", {userId});
    transaction.Commit();
}

// Objects that are absent and objects the reader may not see are both left out without an error.
// The result can therefore be shorter than `ids`, and callers should match by collection, key and
// user, not by position.
std::vector<StorageObject> ServerBackend::Read(const std::string& reader,
                                               const std::vector<StorageObjectId>& ids) {
    std::vector<StorageObject> objects;
    for (const StorageObjectId& id : ids) {
        CheckCollectionAndKey(id.collection, id.key);
        const auto rows = db_.Query(
            "SELECT value, version, read, write, create_time, update_time FROM storage "
            "WHERE collection = ? AND key = ? AND user_id = ?",
            {id.collection, id.key, id.userId});
        if (rows.empty()) continue;
        const auto read = static_cast<ReadPermission>(SqliteDatabase::Integer(rows[0][2]));
        // System objects have no owner, so the empty user id is excluded even if the reader's id
        // were empty too.
        const bool owner = !id.userId.empty() && id.userId == reader;
        // Whatever is neither `NoRead` nor `OwnerRead` is returned to any reader.
        if (read == ReadPermission::NoRead || (read == ReadPermission::OwnerRead && !owner)) continue;
        StorageObject object;
        object.collection = id.collection;
        object.key = id.key;
        object.userId = id.userId;
        object.value = SqliteDatabase::Text(rows[0][0]);
        object.version = SqliteDatabase::Text(rows[0][1]);
        object.permissionRead = read;
        object.permissionWrite = static_cast<WritePermission>(SqliteDatabase::Integer(rows[0][3]));
        object.createTime.ticks = SqliteDatabase::Integer(rows[0][4]);
        object.updateTime.ticks = SqliteDatabase::Integer(rows[0][5]);
        objects.push_back(std::move(object));
    }
    return objects;
}

// Writes a batch as one unit: a refused entry throws before the commit. Objects are stored under
// `owner`, so a player who reuses a system object's collection and key gets a separate row.
std::vector<StorageObjectAck> ServerBackend::Write(const std::string& owner,
                                                   const std::vector<StorageObjectWrite>& writes) {
    // Taken once, so the whole batch carries the same time.
    const std::int64_t now = Now().ticks;
    std::vector<StorageObjectAck> acks;
    SqliteDatabase::Transaction transaction(db_);
    for (const StorageObjectWrite& write : writes) {
        CheckCollectionAndKey(write.collection, write.key);
        // Parsed just to check it; the text is stored as it was sent.
        const auto value = JsonValue::Parse(write.value);
        if (!value || !value->IsObject())
            throw Error(ServiceErrorCode::InvalidArgument, "a stored value must be a JSON object");
        // An enum can hold a number outside its named values, so the range is tested on plain
        // integers before they reach the table.
        const int read = static_cast<int>(write.permissionRead);
        const int writePermission = static_cast<int>(write.permissionWrite);
        if (read < 0 || read > 2 || writePermission < 0 || writePermission > 1)
            throw Error(ServiceErrorCode::InvalidArgument, "unknown permission");
        const auto rows =
            db_.Query("SELECT version, write FROM storage WHERE collection = ? AND key = ? AND user_id = ?",
                      {write.collection, write.key, owner});
        // A stored write permission of 0 locks the object even for its owner, and the same test in
        // `Delete` stops it from being removed and written anew.
        if (!rows.empty() && SqliteDatabase::Integer(rows[0][1]) == 0)
            throw Error(ServiceErrorCode::PermissionDenied, "the object cannot be changed by its owner");
        // "*" means create and never overwrite, while an empty version skips the check and
        // overwrites whatever is there.
        if (write.version == "*" && !rows.empty())
            throw Error(ServiceErrorCode::Conflict, "the object exists already");
        // Other versions must equal the stored one. If two writers both read version A, the first
        // write succeeds and changes it to B, and the second, still sending A, gets a `Conflict`
        // and has to read again.
        if (!write.version.empty() && write.version != "*" &&
            (rows.empty() || SqliteDatabase::Text(rows[0][0]) != write.version))
            throw Error(ServiceErrorCode::Conflict, "the object's version has changed");
        // A new version is drawn even when the value is unchanged, so an earlier version never
        // matches after a write.
        const std::string version = RandomHex(16);
        // On an existing row the update list leaves out `create_time`, so the first creation date
        // survives later writes.
        db_.Query(
            "INSERT INTO storage(collection, key, user_id, value, version, read, write, create_time, "
            "update_time) "
            "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(collection, key, user_id) DO UPDATE SET "
            "value = excluded.value, version = excluded.version, read = excluded.read, write = "
            "excluded.write, "
            "update_time = excluded.update_time",
            {write.collection, write.key, owner, write.value, version, std::int64_t{read},
             std::int64_t{writePermission}, now, now});
        // Acks follow the order of the writes and carry the new version, which the caller needs
        // for its next conditional write.
        acks.push_back({write.collection, write.key, owner, version});
    }
    transaction.Commit();
    return acks;
}

// Deletes a batch as one unit and does not compare versions.
void ServerBackend::Delete(const std::string& owner, const std::vector<StorageObjectId>& ids) {
    SqliteDatabase::Transaction transaction(db_);
    for (const StorageObjectId& id : ids) {
        CheckCollectionAndKey(id.collection, id.key);
        // This also refuses system objects, whose empty user id differs from a signed-in user's.
        if (id.userId != owner)
            throw Error(ServiceErrorCode::PermissionDenied, "the object belongs to someone else");
        const auto rows =
            db_.Query("SELECT write FROM storage WHERE collection = ? AND key = ? AND user_id = ?",
                      {id.collection, id.key, owner});
        // An object already gone is no error, so a delete can be repeated.
        if (rows.empty()) continue;
        if (SqliteDatabase::Integer(rows[0][0]) == 0)
            throw Error(ServiceErrorCode::PermissionDenied, "the object cannot be changed by its owner");
        db_.Query("DELETE FROM storage WHERE collection = ? AND key = ? AND user_id = ?",
                  {id.collection, id.key, owner});
    }
    transaction.Commit();
}

// Stores an object without an owner. It skips the permission test of `Write`, which is how the
// server can replace an object that is locked against writing.
void ServerBackend::PutSystemObject(const std::string& collection, const std::string& key,
                                    const std::string& value) {
    const auto stored = db_.Query(
        "SELECT value FROM storage WHERE collection = ? AND key = ? AND user_id = ''", {collection, key});
    if (!stored.empty() && SqliteDatabase::Text(stored[0][0]) == value) return;  // keeps its version
    const std::int64_t now = Now().ticks;
    // Read permission 2 and write permission 0 are set on insert alone; a later change of the
    // value leaves the stored permissions as they are.
    db_.Query(
        "INSERT INTO storage(collection, key, user_id, value, version, read, write, create_time, "
        "update_time) "
        "VALUES(?, ?, '', ?, ?, 2, 0, ?, ?) ON CONFLICT(collection, key, user_id) DO UPDATE SET "
        "value = excluded.value, version = excluded.version, update_time = excluded.update_time",
        {collection, key, value, RandomHex(16), now, now});
}

// The time is returned inside quotation marks, which makes the payload a JSON string and not bare
// text.
std::string ServerBackend::Rpc(const std::string& /*userId*/, const std::string& id,
                               const std::string& /*payload*/) {
    // The server's clock is the device's UTC clock of the app, so that tests and the driver move it.
    if (id == kServerTimeRpc) return "\"" + Now().ToIso() + "\"";
    throw Error(ServiceErrorCode::NotFound, "no procedure named " + id);
}

// Rebuilds a session from saved tokens without the database, so it proves nothing about their
// validity. "s1.u1.Bob.500.ab" gives user u1, name Bob and an expiry of 500 ticks; a token with
// four parts gives null.
ServerSessionPtr ServerBackend::ParseTokens(const std::string& token, const std::string& refreshToken) {
    const auto parts = Split(token, '.');
    if (parts.size() != 5 || parts[0] != "s1") return nullptr;
    auto session = std::make_shared<ServerSession>();
    session->token = token;
    session->userId = parts[1];
    session->username = parts[2];
    // `std::stoll` throws for text that is not a number and for one too large, and both exceptions
    // derive from `std::exception`.
    try {
        session->expiresAt.ticks = std::stoll(parts[3]);
    } catch (const std::exception&) {
        return nullptr;
    }
    const auto refresh = Split(refreshToken, '.');
    // A refresh token that is malformed or names another user is dropped, and the session is still
    // returned without it.
    if (refresh.size() == 4 && refresh[0] == "r1" && refresh[1] == session->userId) {
        session->refreshToken = refreshToken;
        try {
            session->refreshExpiresAt.ticks = std::stoll(refresh[2]);
        } catch (const std::exception&) {
            // Emptied so that `Authorize` does not try to renew with a token whose expiry is
            // unknown.
            session->refreshToken.clear();
        }
    }
    return session;
}

}  // namespace nest
