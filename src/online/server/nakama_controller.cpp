/*
 * Finds or creates the single controller on an object that survives scene loads, and sends login,
 * account and start-up reads through one connection held in the app's static state.
 * `InitializeAsync` has to come first: until it has made the connection, the other routines throw
 * `ServiceError`. The reads use whatever session the connection holds at the time of the call.
 */
#include "online/server/nakama_controller.h"

#include "engine/core/scene.h"
#include "engine/data/log.h"
#include "online/clock/network_time.h"
#include "services/service_error.h"
#include "services/services.h"

namespace nest {

namespace {
/// The connection, which `InitializeAsync` must have made.
NakamaConnection& Connection(NakamaConnection* connection) {
    if (!connection) throw ServiceError(ServiceErrorCode::Unavailable, "the game server was never connected");
    return *connection;
}

Object* FindRoot(const Scene* scene, std::string_view name) {
    if (!scene) return nullptr;
    for (Object* root : scene->Roots())
        if (!root->Destroyed() && root->Name() == name) return root;
    return nullptr;
}
}  // namespace

NakamaController& NakamaController::Instance() {
    State& state = S();
    if (state.instance) return *state.instance;
    Scenes& scenes = App::Current().GetScenes();
    const std::string_view name = std::string_view(SingletonName).substr(1);  // the path names a root
    Object* object = FindRoot(&scenes.Persistent(), name);
    // An object of that name already placed in the current scene is adopted instead of creating a
    // second one; it is then moved so that the next load keeps it.
    if (!object) object = FindRoot(scenes.Current(), name);
    if (!object) object = &scenes.Persistent().CreateObject(std::string(name));
    if (&object->GetScene() != &scenes.Persistent()) scenes.KeepAcrossLoads(*object);
    NakamaController* controller = object->GetComponent<NakamaController>();
    if (!controller) controller = &object->AddComponent<NakamaController>();
    state.instance = Handle<NakamaController>(controller);
    return *controller;
}

Routine<> NakamaController::InitializeAsync() {
    // Settings are read only while there is no connection. A later call keeps the first address
    // and key and just connects again.
    if (!S().connection) {
        const ServerSettings& server = GetServices().GetSettings().server;
        S().connection =
            std::make_shared<NakamaConnection>(server.scheme, server.host, server.port, server.serverKey);
    }
    co_await Connect();
}

Routine<> NakamaController::Connect() {
    co_await Connection(GetConnection()).Connect();
    // Started after the login because the read needs its session. It is not awaited, so `Account`
    // may still be empty or old when `Connect` completes.
    StartRoutine(RefreshAccount());
}

Routine<> NakamaController::RefreshAccount() {
    NakamaConnection& connection = Connection(GetConnection());
    std::optional<std::string> failure;
    try {
        Account = co_await connection.Client->GetAccount(connection.Session);
    } catch (const ServiceError& e) {
        failure = e.what();
    }
    if (failure) LogWarning("Error getting user account: {}", *failure);
}

Routine<std::string> NakamaController::GetServerTime() {
    NakamaConnection& connection = Connection(GetConnection());
    // Any count other than 1 logs in again first. This goes straight to the connection, so no
    // account read is started.
    if (NetworkTime::ResultsProcessed() != 1) co_await connection.Connect();
    std::string time = co_await connection.Client->Rpc(connection.Session, kServerTimeRpc, {});
    // Strips the quotes around the reply: `"123"` with its quotes gives first = 1 and last = 3,
    // hence `123`. An empty reply, or one of quotes alone, gives an empty text.
    const auto first = time.find_first_not_of('"');
    if (first == std::string::npos) co_return std::string();
    co_return time.substr(first, time.find_last_not_of('"') - first + 1);
}

Routine<std::string> NakamaController::GetServerVar() {
    NakamaConnection& connection = Connection(GetConnection());
    std::vector<StorageObjectId> ids{StorageObjectId{kConfigCollection, kConfigKey, {}}};
    std::vector<StorageObject> objects =
        co_await connection.Client->ReadStorageObjects(connection.Session, ids);
    co_return objects.empty() ? std::string() : objects.back().value;
}

}  // namespace nest
