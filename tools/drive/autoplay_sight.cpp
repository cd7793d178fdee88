/*
 * Turns the JSON reply of a `look` into plain fields and answers simple questions about them. Read
 * goes through the reply once, with small helpers that put a default where a value is absent or of
 * another type, so the strategies need no JSON handling. The query methods then scan the filled
 * vectors from the front and return the first match. The pointers they return point into those
 * vectors, so they hold only while the sight lives and its lists stay unchanged.
 */
#include "tools/drive/autoplay_sight.h"

#include <cctype>

#include "engine/time/date_time.h"

namespace nest {

namespace {
// The size test comes first because the subtraction would wrap around for a text shorter than the
// ending.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
std::string String(const JsonValue& object, const char* key) {
    const JsonValue* value = object.Find(key);
    const std::string* text = value ? value->GetString() : nullptr;
    return text ? *text : std::string();
}
// The fallback covers both an absent key and a value that is no number, such as the null `look`
// sends for stars outside a game scene.
int Int(const JsonValue& object, const char* key, int fallback = 0) {
    const JsonValue* value = object.Find(key);
    auto number = value ? value->GetInt64() : std::nullopt;
    return number ? static_cast<int>(*number) : fallback;
}
bool Bool(const JsonValue& object, const char* key) {
    const JsonValue* value = object.Find(key);
    auto flag = value ? value->GetBool() : std::nullopt;
    return flag && *flag;
}
// Items that are not strings are dropped, so positions in the result need not match those in the
// JSON list.
std::vector<std::string> Strings(const JsonValue& object, const char* key) {
    std::vector<std::string> out;
    if (const JsonValue* list = object.Find(key); list && list->IsArray())
        for (const JsonValue& item : list->Items())
            if (const std::string* text = item.GetString()) out.push_back(*text);
    return out;
}
/// The first whole number in a text ("1,200 stars" is 1200), or 0 when it has none ("Free").
int FirstNumber(const std::string& text) {
    // Below 0 means no digit has been met yet, which lets separators count only inside a number.
    int number = -1;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            // "1,200 stars" goes 1, then 12, 120 and 1200 with the comma passed over, and the
            // space ends it.
            number = (number < 0 ? 0 : number * 10) + (c - '0');
        } else if (number >= 0 && c != ',' && c != '.') {
            break;
        }
    }
    return number < 0 ? 0 : number;
}
}  // namespace

bool AutoplaySight::Piece::IsGenerator() const {
    return EndsWith(type, "Gen");
}
bool AutoplaySight::Piece::IsChest() const {
    return type.rfind("Treasure", 0) == 0;
}
bool AutoplaySight::Piece::IsBooster() const {
    return EndsWith(type, "Booster");
}
bool AutoplaySight::Piece::IsCollectable() const {
    return type == "Coins" || type == "Gems" || type == "Energy" || type == "EventToken";
}

AutoplaySight AutoplaySight::Read(const JsonValue& look) {
    AutoplaySight sight;
    sight.scene = Int(look, "scene", -1);
    sight.set = String(look, "set");
    sight.screens = Strings(look, "screens");
    sight.texts = Strings(look, "texts");
    sight.errors = Strings(look, "errors");
    sight.levelIndex = Int(look, "level_index", -1);
    sight.stars = Int(look, "stars");
    sight.gems = Int(look, "gems");
    sight.energy = Int(look, "energy");
    // A time that does not parse leaves `now` at 0.
    if (auto now = DateTime::Parse(String(look, "now"))) sight.now = now->ToUnixSeconds();
    if (const JsonValue* tutorial = look.Find("tutorial"); tutorial && tutorial->GetString())
        sight.tutorial = *tutorial->GetString();
    // The braces fill Pointer in the order its fields are declared, so reordering them in the
    // header would swap coordinates without a compile error.
    if (const JsonValue* list = look.Find("pointers"); list && list->IsArray())
        for (const JsonValue& p : list->Items())
            sight.pointers.push_back(
                {Bool(p, "drag"), Int(p, "x"), Int(p, "y"), Int(p, "to_x"), Int(p, "to_y")});
    if (const JsonValue* list = look.Find("targets"); list && list->IsArray())
        for (const JsonValue& t : list->Items())
            sight.targets.push_back({String(t, "name"), String(t, "text"), Int(t, "x"), Int(t, "y")});
    // Only generators carry "charging" in the reply; for other pieces the missing key reads as
    // false.
    if (const JsonValue* list = look.Find("board"); list && list->IsArray())
        for (const JsonValue& p : list->Items())
            sight.board.push_back({Int(p, "x"), Int(p, "y"), String(p, "type"), Int(p, "level"),
                                   String(p, "lock"), Bool(p, "wanted"), Bool(p, "charging")});
    if (const JsonValue* list = look.Find("requests"); list && list->IsArray())
        for (const JsonValue& r : list->Items()) {
            Request request{String(r, "id"), Bool(r, "ready"), {}};
            if (const JsonValue* wants = r.Find("wants"); wants && wants->IsArray())
                for (const JsonValue& w : wants->Items())
                    request.wants.push_back({String(w, "type"), Int(w, "level"), Int(w, "count", 1),
                                             Int(w, "found"), Bool(w, "done")});
            sight.requests.push_back(std::move(request));
        }
    // The price arrives as the tag's label, so "Free" becomes 0 and counts as the cheapest.
    if (const JsonValue* list = look.Find("upgrades"); list && list->IsArray())
        for (const JsonValue& u : list->Items())
            sight.upgrades.push_back(
                {String(u, "target"), String(u, "name"), FirstNumber(String(u, "price"))});
    return sight;
}

// With duplicate names the earliest target wins, as it does when the driver looks up a name to
// tap.
const AutoplaySight::Target* AutoplaySight::Find(const std::string& name) const {
    for (const Target& target : targets)
        if (target.name == name) return &target;
    return nullptr;
}

const AutoplaySight::Target* AutoplaySight::FindPrefix(const std::string& prefix) const {
    for (const Target& target : targets)
        if (target.name.rfind(prefix, 0) == 0) return &target;
    return nullptr;
}

bool AutoplaySight::ScreenOpen(const std::string& name) const {
    for (const std::string& screen : screens)
        if (screen == name) return true;
    return false;
}

// Pieces without a tile are reported at -1,-1, so no real tile coordinate finds them.
const AutoplaySight::Piece* AutoplaySight::At(int x, int y) const {
    for (const Piece& piece : board)
        if (piece.x == x && piece.y == y) return &piece;
    return nullptr;
}

int AutoplaySight::CountFree(const std::string& type, int level) const {
    int n = 0;
    for (const Piece& piece : board)
        if (piece.Free() && piece.type == type && piece.level == level) ++n;
    return n;
}

}  // namespace nest
