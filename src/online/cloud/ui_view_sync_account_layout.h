#pragma once

namespace nest {

class Object;
class UIViewSyncAccount;

/// Builds the keep-or-load dialog under `parent` (the screens' root): a popup with the question,
/// a card for each game with its summary, and the load and keep buttons under them. Closed until
/// it is shown.
UIViewSyncAccount& BuildUIViewSyncAccount(Object& parent);

}  // namespace nest
