/*
 * Keeps an offer's progress as text in one preference, so that it survives restarts. Slots call
 * SetupOffer to turn that text into an end time, and SetPending or SetSecondsLeft when the offer
 * has to wait; each write is saved at once.
 */
#include "store/offers/iap_special_offer_data.h"

#include <charconv>

#include "engine/core/app.h"
#include "engine/data/preferences.h"
#include "engine/time/date_time.h"
#include "online/clock/network_time.h"

namespace nest {

namespace {
Preferences& Prefs() {
    return App::Current().GetPreferences();
}
}  // namespace

std::optional<int> IAPSpecialOfferData::WholeSeconds(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number within int range: "91" gives 91, while "91s", an empty text
    // or an overflow gives none.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

void IAPSpecialOfferData::SetupOffer() {
    int seconds = SecondsAvailableFor;
    if (HasPreference()) {
        const std::string value = Preference();
        if (value.empty() || value == kPending) {
        } else if (const std::optional<int> left = WholeSeconds(value)) {
            seconds = *left;
        } else {
            // A running offer keeps its end across restarts; an unreadable one ends now.
            if (DateTime::Parse(value)) return;
            seconds = 0;
        }
    }
    // With a lifetime of 3600, "pending" ends 3600 seconds from now and "91" ends 91 seconds from
    // now.
    Prefs().SetString(SaveName, NetworkTime::Now().AddSeconds(seconds).ToString());
    Prefs().Save();
}

void IAPSpecialOfferData::DeleteData() {
    Prefs().DeleteKey(SaveName);
    Prefs().Save();
}

bool IAPSpecialOfferData::HasPreference() const {
    return Prefs().HasKey(SaveName);
}

std::string IAPSpecialOfferData::Preference() const {
    return Prefs().GetString(SaveName);
}

void IAPSpecialOfferData::SetPending() {
    if (WholeSeconds(Preference())) return;
    Prefs().SetString(SaveName, kPending);
    Prefs().Save();
}

void IAPSpecialOfferData::SetSecondsLeft(int seconds) {
    Prefs().SetString(SaveName, std::to_string(seconds));
    Prefs().Save();
}

}  // namespace nest
