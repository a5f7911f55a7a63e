/*
 * Fetches three house-advert feeds, one in XML and two in JSON, and turns the answers into hub
 * state. The XML feed can switch on the second advert network; the JSON feeds fill parallel lists
 * of pictures and links for the icons and the full-screen advert. Each request hands its answer to
 * a matching handler, and both JSON handlers share one reader that stops at the first unusable
 * record. A fully usable full-screen feed also adds the house interstitial to the rotation, once
 * per run.
 */
#include <cctype>
#include <cstdlib>

#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateAdsFernwickInterstatial.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateLog.h"
#include "platform/OutsideText.h"
#include "platform/net/HttpClient.h"
#include "platform/net/ParseJson.h"
#include "platform/net/ParseXml.h"

const std::string TarrowbyAndroid_Data::HOUSEADS_HOST_DEFAULT = "https://ads.plumfield.example";
// Copies the default, which therefore has to be defined above it in this same source file.
std::string TarrowbyAndroid_Data::HOUSEADS_HOST = HOUSEADS_HOST_DEFAULT;
std::unique_ptr<pugi::xml_document> TarrowbyAndroid_Data::houseadverts_data;
std::optional<std::vector<std::unique_ptr<LoadedPicture>>>
    TarrowbyAndroid_Data::houseadverts_icon_image;
std::optional<std::vector<std::string>> TarrowbyAndroid_Data::houseadverts_icon_imageLinks;
int TarrowbyAndroid_Data::houseadverts_icon_lastIndex = 0;
std::optional<std::vector<std::unique_ptr<LoadedPicture>>>
    TarrowbyAndroid_Data::houseadverts_interstatial_image;
std::optional<std::vector<std::string>> TarrowbyAndroid_Data::houseadverts_interstatial_imageLinks;
bool TarrowbyAndroid_Data::houseadverts_interstatial_isAdded = false;
bool TarrowbyAndroid_Data::houseadverts_interstatial_isActive = false;
std::string TarrowbyAndroid_Data::houseadverts_link;
std::string TarrowbyAndroid_Data::houseadverts_icon_link;
std::string TarrowbyAndroid_Data::houseadverts_interstatial_link;
std::optional<nlohmann::json> TarrowbyAndroid_Data::houseadverts_icon_data;
std::optional<nlohmann::json> TarrowbyAndroid_Data::houseadverts_interstatial_data;

namespace {

// Must stay in lower case, because it is searched for in a slot id that has been lowered first.
constexpr const char* kMarker = "chartboostenabled";
// How many records each JSON feed asks for, and so keeps.
constexpr std::size_t kIconLimit = 10;
constexpr std::size_t kInterstatialLimit = 3;

void log(const std::string& line) {
    TarrowbyAndroid_StateLog::writeLog(line);
}

std::string lower(std::string s) {
    // tolower is undefined for negative values other than EOF, so a plain char goes through
    // unsigned char first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The attribute read as a number, as the feed's authors meant it: "1", "01" and " 1.0 " are 1;
// an absent or empty attribute is no number at all.
bool isOne(const std::string& text) {
    std::size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return false;
    std::size_t e = text.find_last_not_of(" \t\r\n");
    const std::string t = text.substr(b, e - b + 1);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // The whole trimmed text has to be used up by the number: "1.0" passes, while "1x" stops at
    // the x and fails.
    return end == t.c_str() + t.size() && v == 1.0;
}

bool startsWithWebScheme(const std::string& s) {
    const std::string head = lower(s.substr(0, 8));
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

// Percent-encodes, byte by byte, whatever is not a letter, digit or one of - _ . ~, so a space
// (hex 20) becomes "%20".
std::string urlEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // The byte is unsigned, so the shift and the mask both give 0 to 15, an index into the
            // hex digits.
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// The link a target stands for, or nullopt when it leads nowhere we would send a player.
std::optional<std::string> targetLink(const nlohmann::json* u) {
    if (!u || !u->is_string()) return std::nullopt;
    const std::string& t = u->get_ref<const std::string&>();
    // A web address is passed on unchanged; a package id is turned into the store page built
    // below.
    if (startsWithWebScheme(t)) return t;
    if (TarrowbyAndroid_Data::isPackageId(t))
        return "https://" + TarrowbyAndroid_Data::STORE_WEB_HOST +
               "/store/apps/details?id=" + urlEncode(t);
    return std::nullopt;
}

// A record that is no object and a key that is absent both give null, so callers have one case to
// test. The pointer refers into the record and is valid only as long as that value stays in place.
const nlohmann::json* member(const nlohmann::json& record, const char* key) {
    if (!record.is_object()) return nullptr;
    auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}

// A feed field as the log shows it: the server's text, with its control characters escaped.
std::string printable(const nlohmann::json* v) {
    if (!v) return "undefined";
    if (v->is_string()) return plat::escapeControls(v->get_ref<const std::string&>());
    return plat::escapeControls(plat::dumpJson(*v));
}

// The handler is a plain function pointer, so the pending request holds no reference to an object
// that could be gone when the answer comes.
void fetch(const std::string& url, void (*handler)(const std::string&)) {
    if (!Main::hasPlatform() || !Main::platform().http) return;
    // A feed that gets no answer leaves its feature empty; the player never hears of it.
    Main::platform().http->get(url, plat::HttpKind::Text, [handler](const plat::HttpResponse& r) {
        if (r.ok) handler(r.body);
    });
}

// An absent list becomes null and an answered but empty one becomes [], which keeps the two states
// apart in the dump.
nlohmann::json picturesJson(const std::optional<std::vector<std::unique_ptr<LoadedPicture>>>& l) {
    if (!l) return nullptr;
    nlohmann::json a = nlohmann::json::array();
    for (const auto& p : *l) a.push_back(p->toJson());
    return a;
}

nlohmann::json linksJson(const std::optional<std::vector<std::string>>& l) {
    if (!l) return nullptr;
    return *l;
}

// Reads one JSON feed into its lists: false when the answer is not a list of usable records
// to its end (the reading stops at the first record that is not). Records past the count the
// request asked for are the server's excess and are dropped unread.
bool fillLists(const std::string& text, std::size_t limit, const char* logWord,
               std::optional<nlohmann::json>& data,
               std::optional<std::vector<std::unique_ptr<LoadedPicture>>>& images,
               std::optional<std::vector<std::string>>& links, const char* pictureName) {
    std::optional<nlohmann::json> parsed = plat::parseJson(text);
    // Text that does not parse leaves the data and lists of an earlier answer untouched.
    if (!parsed) return false;
    data = std::move(parsed);
    // From here on the old lists are gone: the feed counts as answered, even if the answer turns
    // out to be no array.
    images.emplace();
    links.emplace();
    if (!data->is_array()) return false;
    // The test also keeps the erase range valid, since begin plus limit would pass the end of a
    // shorter array. With a limit of 3, an answer of 5 records loses its last 2.
    if (data->size() > limit)
        data->erase(data->begin() + static_cast<std::ptrdiff_t>(limit), data->end());
    for (const nlohmann::json& record : *data) {
        const nlohmann::json* i = member(record, "i");
        const nlohmann::json* u = member(record, "u");
        // Logged before the checks, so the record that ends the reading shows up in the log as
        // well.
        log(std::string(logWord) + printable(i) + " " + printable(u));
        // Only web pictures are fetched; anything else ends the answer like a missing address.
        if (!i || !i->is_string() || !startsWithWebScheme(i->get_ref<const std::string&>()))
            return false;
        images->push_back(std::make_unique<LoadedPicture>(i->get<std::string>()));
        images->back()->name = pictureName;
        std::optional<std::string> link = targetLink(u);
        // The picture is already stored at this point. If the second of three records has a bad
        // target, the lists end with 2 pictures and 1 link, and the third record is not read.
        if (!link) return false;
        links->push_back(std::move(*link));
    }
    // An empty array gets here too, with both lists present but empty.
    return true;
}

}  // namespace

void TarrowbyAndroid_Data::houseadverts_getData() {
    // The address is kept in a field so that the dump can show what was asked for.
    houseadverts_link = HOUSEADS_HOST + "/a/ad/11/";
    fetch(houseadverts_link, &houseadverts_handleData);
}

void TarrowbyAndroid_Data::houseadverts_icon_getData() {
    houseadverts_icon_link = HOUSEADS_HOST + "/a/spl_ad?group=2&app=" + APP_PACKAGE +
                             "&platform=android&limit=" + std::to_string(kIconLimit);
    fetch(houseadverts_icon_link, &houseadverts_icon_handleData);
}

void TarrowbyAndroid_Data::houseadverts_interstatial_getData() {
    houseadverts_interstatial_link =
        HOUSEADS_HOST + "/a/spl_ad?group=4&app=" + APP_PACKAGE +
        "&platform=android&limit=" + std::to_string(kInterstatialLimit);
    fetch(houseadverts_interstatial_link, &houseadverts_interstatial_handleData);
}

// Looks through the feed's ad elements for the marker that enables the second network, and starts
// that network for each marked element that is active.
void TarrowbyAndroid_Data::houseadverts_handleData(const std::string& text) {
    std::unique_ptr<pugi::xml_document> doc = plat::parseXml(text);
    // A malformed answer keeps the document read before, if there was one.
    if (!doc) return;
    houseadverts_data = std::move(doc);
    // Visits just the direct children of the root element that are named "ad".
    for (pugi::xml_node ad : houseadverts_data->document_element().children("ad")) {
        const std::string slotid = ad.attribute("slotid").value();
        // The marker may stand anywhere in the slot id and in any case. A missing attribute reads
        // as empty text and is skipped.
        if (lower(slotid).find(kMarker) == std::string::npos) continue;
        log("ChartBoostEnabled found");
        if (!isOne(ad.attribute("active").value())) continue;
        log("ChartBoostEnabled init");
        chartboost_init();
    }
}

void TarrowbyAndroid_Data::houseadverts_icon_handleData(const std::string& text) {
    // The result is ignored, since records read before an unusable one stay in the lists.
    fillLists(text, kIconLimit, "Icon adverts ", houseadverts_icon_data, houseadverts_icon_image,
              houseadverts_icon_imageLinks, "houseadverts_icon_image");
}

void TarrowbyAndroid_Data::houseadverts_interstatial_handleData(const std::string& text) {
    const bool whole =
        fillLists(text, kInterstatialLimit, "Interstatial adverts ", houseadverts_interstatial_data,
                  houseadverts_interstatial_image, houseadverts_interstatial_imageLinks,
                  "houseadverts_interstatial_image");
    // A later complete answer still replaces the lists, but adds no second entry to the rotation.
    if (!whole || houseadverts_interstatial_isAdded) return;
    houseadverts_interstatial_isAdded = true;
    interstatialAds_candidates.push_back(
        {"TarrowbyAndroid_StateAdsFernwickInterstatial.onEnter", [] {
             // The screen is looked up when its turn comes and not when it joins, so a turn
             // without a game or without that screen does nothing.
             if (Main::game && Main::game->state_adsFernwickInterstatial)
                 Main::game->state_adsFernwickInterstatial->onEnter();
         }});
}

void TarrowbyAndroid_Data::resetHouseAdverts() {
    // The harness points the host elsewhere after this, when its command line asks.
    HOUSEADS_HOST = HOUSEADS_HOST_DEFAULT;
    houseadverts_link.clear();
    houseadverts_icon_link.clear();
    houseadverts_interstatial_link.clear();
    // Frees the document. The optionals below go back to absent, meaning not answered yet, and
    // their pictures are destroyed with them.
    houseadverts_data.reset();
    houseadverts_icon_data.reset();
    houseadverts_interstatial_data.reset();
    houseadverts_icon_image.reset();
    houseadverts_icon_imageLinks.reset();
    houseadverts_icon_lastIndex = 0;
    houseadverts_interstatial_image.reset();
    houseadverts_interstatial_imageLinks.reset();
    // Lets the source join again, which fits only because resetAdverts, called just before this in
    // resetRun, has emptied the rotation.
    houseadverts_interstatial_isAdded = false;
    houseadverts_interstatial_isActive = false;
}

void TarrowbyAndroid_Data::houseAdvertsJson(nlohmann::json& o) {
    o["HOUSEADS_HOST"] = HOUSEADS_HOST;
    o["houseadverts_link"] = houseadverts_link;
    o["houseadverts_icon_link"] = houseadverts_icon_link;
    o["houseadverts_interstatial_link"] = houseadverts_interstatial_link;
    // The XML document is dumped just as present or not, unlike the JSON feeds, whose parsed data
    // is written out in full.
    o["houseadverts_data"] = houseadverts_data != nullptr;
    o["houseadverts_icon_data"] = houseadverts_icon_data ? *houseadverts_icon_data : nullptr;
    o["houseadverts_icon_image"] = picturesJson(houseadverts_icon_image);
    o["houseadverts_icon_imageLinks"] = linksJson(houseadverts_icon_imageLinks);
    o["houseadverts_icon_lastIndex"] = houseadverts_icon_lastIndex;
    o["houseadverts_interstatial_data"] =
        houseadverts_interstatial_data ? *houseadverts_interstatial_data : nullptr;
    o["houseadverts_interstatial_image"] = picturesJson(houseadverts_interstatial_image);
    o["houseadverts_interstatial_imageLinks"] = linksJson(houseadverts_interstatial_imageLinks);
    o["houseadverts_interstatial_isAdded"] = houseadverts_interstatial_isAdded;
    o["houseadverts_interstatial_isActive"] = houseadverts_interstatial_isActive;
}
